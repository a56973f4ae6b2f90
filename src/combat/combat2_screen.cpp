// The combat screen: the display pieces the rules call, and the handlers of the player's buttons.
#include "combat/combat2_screen.h"

#include <algorithm>
#include <string>

#include "combat/combat2.h"
#include "combat/combat2_parts.h"
#include "planet/Scanner.h"
#include "state/Sound.h"
#include "state/UMessage1.h"
#include "state/pictures.h"
#include "state/tables.h"
#include "tutorial/Tutorial.h"

namespace corvanth {

// The one combat screen. Every Show function below writes to it through *Form14 or Form14->, so
// they only make sense while this form exists.
ui::Screen<TForm14> Form14{"TForm14"};

namespace {

// kWanted paints the box and shape of the range the player's own ship wishes for in
// ShowCombatRange, and kNotWanted paints the other two.
const ui::Color kWanted{0xA6, 0xA6, 0xA6};
const ui::Color kNotWanted{0xE2, 0xE2, 0xE2};
// Track colours for ShowProjectiles: kTrackIdle for a free track, kTrackEnemy when the shooter
// fleet is 0, and kTrackOwn for any other shooter.
const ui::Color kTrackIdle{0x55, 0x55, 0x55};
const ui::Color kTrackOwn{0xA0, 0x00, 0x00};
const ui::Color kTrackEnemy{0x0C, 0x11, 0xCD};

// The blip's left edge stays fixed while its top is looked up by the clamped range 1..3. Index 0
// of both tables is never read, because ClampedRange never returns 0.
constexpr int kBlipLeft = 123;
constexpr int kBlipTop[4] = {0, 219, 127, 35};
// The sweep line wraps back to its start once its top falls below this value for the current
// range. At range 2 it turns when top drops below 155.
constexpr int kTurnBelow[4] = {0, 243, 155, 57};
constexpr int kSweepStep = 4;

// Copied from a string: assigning the literal trips a false warning of GCC 12 when optimising.
const std::string kNoTrack = "-";

// Label text by clamped range. Entry 0 is a placeholder that keeps range 1 at index 1.
const char* const kRangeText[4] = {"", "Distance: Close-range", "Distance: Medium-range",
                                   "Distance: Long-range"};

// Keeps every index into the four-entry tables within 1..3, so a stored range of 0 reads as close
// range and a range of 5 reads as long range, instead of reading past the table.
int ClampedRange(int range) {
    return std::clamp(range, 1, 3);
}

// The bar runs from 0 to the ship's maximum strength, with a negative maximum taken as 0, which
// also keeps clamp's bounds in order. The strength is clamped into that span, so a hull at -15 of
// 200 shows an empty bar.
void ShowBar(ui::ProgressBar* bar, const GameRecord& ship) {
    const int most = std::max(0, ship[Ship::MaxStrength]);
    bar->SetRange(0, most);
    bar->SetPosition(std::clamp(ship[Ship::Strength], 0, most));
}

// A track's panel and both of its shapes always take the same colour.
void PaintTrack(TForm14::Track& t, ui::Color colour) {
    t.Box->color = colour;
    t.Shape->brushColor = colour;
    t.Shape2->brushColor = colour;
}

// The entry the tutorial step expects in the action list, 0 when it expects none.
int TutorialEntry() {
    // Action-list entries are 1-based here, as in ComboBox1Change: steps 31 and 33 want entry 2,
    // and step 34 wants entry 1.
    switch (TutorialStep) {
        case 34:
            return 1;
        case 33:
        case 31:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// Exposed so callers outside this file get the same clamping as the sweep timer, for example range
// 0 gives 243.
int RadarTurnBelow(int range) {
    return kTurnBelow[ClampedRange(range)];
}

// Shows the real range from G().CombatRange and highlights the range the own ship wishes for. A
// wish outside 1..3 leaves all three boxes unhighlighted.
void ShowCombatRange() {
    TForm14& f = *Form14;
    const int range = ClampedRange(G().CombatRange);
    f.Label6->caption = kRangeText[range];
    f.RadarBlip->left = kBlipLeft;
    f.RadarBlip->top = kBlipTop[range];
    const int wish = CombatOwnShip()[Ship::CombatRange];
    // A null in slot 0 lets index r match range r directly in the loop below.
    ui::GroupBox* boxes[4] = {nullptr, f.GroupBox5, f.GroupBox6, f.GroupBox7};
    ui::Shape* shapes[4] = {nullptr, f.Shape5, f.Shape6, f.Shape7};
    for (int r = 1; r <= 3; ++r) {
        const ui::Color colour = r == wish ? kWanted : kNotWanted;
        boxes[r]->color = colour;
        shapes[r]->brushColor = colour;
    }
}

// Called again after anything that spends or refills action points, such as RefillAndReload and
// PlayerFireGun.
void ShowCombatAP() {
    Form14->Label47->caption = std::to_string(CombatOwnShip()[Ship::ActionPointsLeft]);
}

// ProgressBar3 shows the own ship and ProgressBar1 shows the enemy, both redrawn together after
// any hit.
void ShowHullBars() {
    ShowBar(Form14->ProgressBar3, CombatOwnShip());
    ShowBar(Form14->ProgressBar1, EnemyShipRecord());
}

// Every track is first reset to idle and then filled in only if it is active and in flight. A
// track cleared since the last call, as AdvanceProjectiles does on impact, therefore shows as
// empty.
void ShowProjectiles() {
    TForm14& f = *Form14;
    GameState& g = G();
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t) {
        TForm14::Track& box = f.SEvent[t];
        box.Pic->LoadPicture("ctorpedog.jpg");
        box.T1->caption = kNoTrack;
        box.T4->caption = kNoTrack;
        PaintTrack(box, kTrackIdle);
        const GameRecord& p = g.Projectiles[t];
        // An active track whose InFlight is anything but 1 also stays idle.
        if (p[Projectile::Active] <= 0 || p[Projectile::InFlight] != 1) continue;
        box.Pic->LoadPicture("ctorpedo.jpg");
        box.T1->caption = EquipmentName(p[Projectile::EquipmentId]);
        box.T4->caption = std::to_string(p[Projectile::TurnsToImpact]);
        PaintTrack(box, p[Projectile::ShooterFleet] == 0 ? kTrackEnemy : kTrackOwn);
    }
    // The player's warning follows the own combat ship. The enemy warning follows FiringShip(),
    // not EnemyShipRecord(). Either kind of mine turns a warning on.
    const GameRecord& own = CombatOwnShip();
    const bool ownMines = own[Ship::MinesDeployed] > 0 || own[Ship::SuperminesDeployed] > 0;
    f.PMines_WarningPic->visible = ownMines;
    f.PMines_Warning1->visible = ownMines;
    f.PMines_Warning2->visible = ownMines;
    const GameRecord& foe = FiringShip();
    const bool enemyMines = foe[Ship::MinesDeployed] > 0 || foe[Ship::SuperminesDeployed] > 0;
    f.EMines_WarningPic->visible = enemyMines;
    f.EMines_Warning1->visible = enemyMines;
    f.EMines_Warning2->visible = enemyMines;
}

// The ships' pictures and names, the action list and the Fire button from the rules' session.
void ShowCombatShipsAndActions() {
    TForm14& f = *Form14;
    GameState& g = G();
    const GameRecord& own = CombatOwnShip();
    f.Image1->LoadPicture(GetShipPictureName(own[Ship::Class]));
    f.Label54->caption = ShipClassName(g.CurrentFleet, g.CombatShip);
    const GameRecord& foe = ShipRecord(0, g.EnemyShip);
    f.Image2->LoadPicture(GetShipPictureName(foe[Ship::Class]));
    f.Label7->caption = ShipClassName(0, g.EnemyShip);
    // The list is rebuilt from the session: entry n names the item in slot slotAt[n] of the own
    // combat ship, for n from 1 to actionCount.
    const CombatSession& s = Combat();
    f.ComboBox1->Clear();
    for (int n = 1; n <= s.actionCount; ++n)
        f.ComboBox1->items.push_back(EquipmentName(
            SlotRecord(g.CurrentFleet, g.CombatShip, s.slotAt[n])[Slot::EquipmentId]));
    // The session's selection is 1-based and the combo index is 0-based, so selected 2 picks the
    // second entry.
    f.ComboBox1->SetItemIndex(s.selected - 1);
    // Refreshed last so the button matches the session after the list has been rebuilt.
    ShowCombatFireButton();
}

// Caption and enabled state come only from the session. Each button handler calls this after the
// rules have acted, so the button never shows stale state.
void ShowCombatFireButton() {
    const CombatSession& s = Combat();
    Form14->SpeedButton4->caption = s.fireCaption;
    Form14->SpeedButton4->enabled = s.fireEnabled;
}

// Each control is looked up by its name on the form, and then the handlers below are attached to
// it.
TForm14::TForm14() : ui::Form("TForm14") {
    Image3 = Bind<ui::Image>("Image3");
    Image1 = Bind<ui::Image>("Image1");
    Label54 = Bind<ui::Label>("Label54");
    Image2 = Bind<ui::Image>("Image2");
    Label7 = Bind<ui::Label>("Label7");
    ProgressBar3 = Bind<ui::ProgressBar>("ProgressBar3");
    ProgressBar1 = Bind<ui::ProgressBar>("ProgressBar1");
    Label47 = Bind<ui::Label>("Label47");
    Label6 = Bind<ui::Label>("Label6");
    RadarBlip = Bind<ui::Shape>("RadarBlip");
    RadarLine = Bind<ui::Shape>("RadarLine");
    GroupBox5 = Bind<ui::GroupBox>("GroupBox5");
    GroupBox6 = Bind<ui::GroupBox>("GroupBox6");
    GroupBox7 = Bind<ui::GroupBox>("GroupBox7");
    Shape5 = Bind<ui::Shape>("Shape5");
    Shape6 = Bind<ui::Shape>("Shape6");
    Shape7 = Bind<ui::Shape>("Shape7");
    SpeedButton3 = Bind<ui::SpeedButton>("SpeedButton3");
    SpeedButton6 = Bind<ui::SpeedButton>("SpeedButton6");
    SpeedButton7 = Bind<ui::SpeedButton>("SpeedButton7");
    ComboBox1 = Bind<ui::ComboBox>("ComboBox1");
    GroupBox13 = Bind<ui::GroupBox>("GroupBox13");
    SpeedButton4 = Bind<ui::SpeedButton>("SpeedButton4");
    SpeedButton5 = Bind<ui::SpeedButton>("SpeedButton5");
    SpeedButton1 = Bind<ui::SpeedButton>("SpeedButton1");
    SpeedButton8 = Bind<ui::SpeedButton>("SpeedButton8");
    // Track controls are named "SEvent", the track digit, and a part, so track 2 binds
    // "SEvent2Box", "SEvent2Pic" and so on. A single character is appended, which holds only for
    // track numbers 0 to 9.
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t) {
        // Built by appending: a concatenated temporary trips a false warning of GCC 12.
        auto name = [t](const char* part) {
            std::string n = "SEvent";
            n += static_cast<char>('0' + t);
            n += part;
            return n;
        };
        SEvent[t] = {Bind<ui::Panel>(name("Box")),   Bind<ui::Image>(name("Pic")),
                     Bind<ui::Label>(name("T1")),    Bind<ui::Label>(name("T4")),
                     Bind<ui::Shape>(name("Shape")), Bind<ui::Shape>(name("Shape2"))};
    }
    PMines_WarningPic = Bind<ui::Image>("PMines_WarningPic");
    PMines_Warning1 = Bind<ui::Label>("PMines_Warning1");
    PMines_Warning2 = Bind<ui::Label>("PMines_Warning2");
    EMines_WarningPic = Bind<ui::Image>("EMines_WarningPic");
    EMines_Warning1 = Bind<ui::Label>("EMines_Warning1");
    EMines_Warning2 = Bind<ui::Label>("EMines_Warning2");
    TutorialPanel = Bind<ui::Panel>("TutorialPanel");
    TutorialMemo = Bind<ui::Memo>("TutorialMemo");
    TutorialHand = Bind<ui::Panel>("TutorialHand");
    TutorialTimer = Bind<ui::Timer>("TutorialTimer");
    SpeedButton16 = Bind<ui::SpeedButton>("SpeedButton16");
    Timer1 = Bind<ui::Timer>("Timer1");
    // Buttons, list, images and timers are routed to the member handlers. Both image handlers
    // ignore the mouse coordinates.
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton8->OnClick = [this] { SpeedButton8Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    SpeedButton7->OnClick = [this] { SpeedButton7Click(); };
    SpeedButton16->OnClick = [this] { SpeedButton16Click(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    Image1->OnMouseDown = [this](int, int) { Image1MouseDown(); };
    Image2->OnMouseDown = [this](int, int) { Image2MouseDown(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    TutorialTimer->OnTimer = [this] { TutorialTimerTimer(); };
}

// Starts the radar sweep whenever the screen becomes active. FormHide stops it again.
void TForm14::FormActivate() {
    Timer1->SetEnabled(true);
}

// Also when a final death hides the screen under the death screen: no sweep and no sonar
// under the score.
void TForm14::FormHide() {
    Timer1->SetEnabled(false);
}

// The window refuses to close until the rules set CombatMayClose, and tells the player why.
bool TForm14::CloseQuery() {
    if (G().CombatMayClose != 0) return true;
    ShowMessage1("You can not exit the combat window! You need to fight!");
    return false;
}

// A click on either ship studies it in the scanner, mid-fight.
void TForm14::Image1MouseDown() {
    // Scans the fleet's CurrentShip, which is not necessarily CombatShip, and shows the scanner
    // modally over combat.
    ShowOwnShipScan(G().CurrentFleet, G().CurrentShip);
    Form6->ShowModal();
}

void TForm14::Image2MouseDown() {
    // Always scans ship 1 of fleet 0, whichever enemy ship is fighting.
    ShowEnemyShipScan(0, 1);
    Form6->ShowModal();
}

// Firing may spend action points or change the selected slot, so the button is redrawn afterwards.
void TForm14::SpeedButton4Click() {
    CombatFireOrUse();
    ShowCombatFireButton();
}

void TForm14::SpeedButton5Click() {
    // At tutorial step 35 the panel, hand and timer are put away before the turn ends.
    if (TutorialStep == 35) {
        TutorialPanel->visible = false;
        PutAwayTutorialHand(*TutorialHand);
        TutorialTimer->SetEnabled(false);
    }
    // CombatEndTurn may change the selected action and the points left, so the button is redrawn
    // afterwards.
    CombatEndTurn();
    ShowCombatFireButton();
}

void TForm14::SpeedButton1Click() {
    // Unlike the other action buttons, fleeing does not redraw the Fire button here.
    CombatFlee();
}

void TForm14::SpeedButton8Click() {
    // Reloading changes the slot's state, so the button is redrawn afterwards.
    CombatReload();
    ShowCombatFireButton();
}

// The three range buttons only set a wish of 1, 2 or 3. The range itself moves later, in the range
// steps at the end of the turn.
void TForm14::SpeedButton3Click() {
    CombatWishRange(1);
}

void TForm14::SpeedButton6Click() {
    CombatWishRange(2);
}

void TForm14::SpeedButton7Click() {
    CombatWishRange(3);
}

void TForm14::SpeedButton16Click() {
    PlayButtonSound();
    AskQuitTutorial();
}

void TForm14::ComboBox1Change() {
    // The combo's 0-based index becomes the session's 1-based position.
    const int position = ComboBox1->ItemIndex() + 1;
    ChooseCombatAction(position);
    ShowCombatFireButton();
    // During the tutorial, choosing the entry the current step expects moves the pointing hand
    // onto the Fire button.
    if (TutorialStep > 0 && position == TutorialEntry()) PointTutorialHand(*this, *SpeedButton4);
}

void TForm14::Timer1Timer() {
    // Each tick moves the line up by kSweepStep. At range 3 it wraps and pings once its top is
    // below 57.
    RadarLine->top -= kSweepStep;
    if (RadarLine->top < RadarTurnBelow(G().CombatRange)) {
        RadarLine->top = kRadarLineStart;
        PlaySonarSound();
    }
}

void TForm14::TutorialTimerTimer() {
    TurnTutorialHand(*TutorialHand);
}

void ShowCombatScreen() {
    // The line is reset before the modal show, so each combat starts its sweep from
    // kRadarLineStart.
    Form14->RadarLine->top = kRadarLineStart;
    Form14->ShowModal();
}

}  // namespace corvanth
