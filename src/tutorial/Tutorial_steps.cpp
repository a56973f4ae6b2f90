// The 37 steps of the tutorial: the table, the show and advance routines, and the four steps
// that prepare the game for the next lesson.
#include <array>

#include "state/UMessage1.h"
#include "state/market.h"
#include "state/random.h"
#include "state/tables.h"
#include "state/upcalls.h"
#include "tutorial/Tutorial.h"
#include "tutorial/Tutorial_engine.h"
#include "ui/application.h"

namespace corvanth {

namespace {

// Picture names that set the way the hand points: the placement code reads the name, giving Left
// for the left name, Up for the up name and Right for anything else, so a misspelt name points
// right.
constexpr const char* kRight = "Tutorialr.jpg";
constexpr const char* kLeft = "Tutoriall.jpg";
constexpr const char* kUp = "Tutorialu.jpg";
// The panel the hand placement finds by this name and keeps uncovered; steps 4 and 5 name their
// own panels instead, and step 29 has none.
constexpr const char* kPanel = "TutorialPanel";

using P = TutorialPoint;

// Where each panel stands is chosen so that it never hides what the step asks for, nor the hand,
// a filled list row or a picture that carries a label, nor any other picture of its screen; where
// the screen has no place clear of those others, it stands where it hides the least of them.
const std::array<TutorialStepRow, kTutorialSteps + 1> kRows = {{
    {},
    {"TForm1", "Follow the tutorial hand!", "TutorialForm1Step1.txt", kRight, kPanel, std::nullopt,
     "SpeedButton1"},
    {"TForm4", "Step 2: How to choose a name", "TutorialForm4Step2.txt", kLeft, kPanel, P{302, 514},
     "Edit1"},
    {"TForm4", "Follow the tutorial hand!", "TutorialForm4Step3.txt", kRight, kPanel, P{302, 514},
     "SpeedButton4"},
    {"TForm2", nullptr, nullptr, nullptr, "TutorialPanel2", P{528, 262}, "SpeedButton19"},
    {"TForm2", nullptr, nullptr, nullptr, "TutorialPanel3", P{528, 262}, "SpeedButton18"},
    {"TForm2", "Step 6: Open trading menu", "TutorialForm2Step6.txt", kRight, kPanel, P{516, 0},
     "SpeedButton11"},
    {"TForm2", "Step 7: Select a good", "TutorialForm2Step7.txt", kRight, kPanel, P{516, 0},
     "ListBox1", 0, 2},
    {"TForm2", "Step 8: Buying", "TutorialForm2Step8.txt", kRight, kPanel, P{516, 0},
     "SpeedButton7"},
    {"TForm2", "Step 9: Fly to Sargoth", "TutorialForm2Step9.txt", kLeft, kPanel, P{516, 0},
     nullptr, 4},
    {"TForm2", "Step 10: Selling", "TutorialForm2Step10.txt", kRight, kPanel, P{516, 0},
     "SpeedButton9"},
    {"TForm2", "Step 11: Closing", "TutorialForm2Step11.txt", kRight, kPanel, P{516, 0},
     "SpeedButton10"},
    {"TForm2", "Step 12: Docking", "TutorialForm2Step12.txt", kRight, kPanel, P{770, 396},
     "SpeedButton2"},
    {"TForm3", "Step 13: Visit the bank", "TutorialForm3Step13.txt", kUp, kPanel, P{0, 502},
     "SpeedButton2"},
    {"TForm9", "Step 14: Return", "TutorialForm9Step14.txt", kRight, kPanel, P{16, 310},
     "SpeedButton5"},
    {"TForm3", "Step 15: Buy ships", "TutorialForm3Step15.txt", kUp, kPanel, P{0, 502},
     "SpeedButton3"},
    {"TForm17", "Step 16: Close", "TutorialForm17Step16.txt", kRight, kPanel, P{588, 94},
     "SpeedButton2"},
    {"TForm3", "Step 17: Equipment", "TutorialForm3Step17.txt", kUp, kPanel, P{0, 502},
     "SpeedButton5"},
    {"TForm18", "Step 18: Buy a new missile", "TutorialForm18Step18.txt", kRight, kPanel,
     P{110, 480}, "ListBox1", 0, 1},
    {"TForm18", "Step 19: Buy a Brute", "TutorialForm18Step19.txt", kRight, kPanel, P{110, 480},
     "ListBox2", 0, 1},
    {"TForm18", "Step 18: Close", "TutorialForm18Step18.txt", kRight, kPanel, P{110, 480},
     "SpeedButton6"},
    {"TForm3", "Step 21: Governor", "TutorialForm3Step21.txt", kUp, kPanel, P{0, 502},
     "SpeedButton7"},
    {"TForm27", "Step 22: Governor", "TutorialForm27Step22.txt", kRight, kPanel, P{480, 376},
     "SpeedButton4"},
    {"TForm8", "Step 23: Select a mission", "TutorialForm8Step23.txt", kLeft, kPanel, P{382, 242},
     "ListBox1", 0, 3},
    {"TForm8", "Step 24: Select a mission", "TutorialForm8Step24.txt", kLeft, kPanel, P{382, 242},
     "SpeedButton1"},
    {"TForm27", "Step 25: Governor", "TutorialForm27Step25.txt", kRight, kPanel, P{480, 376},
     "SpeedButton2"},
    {"TForm3", "Step 26: Start", "TutorialForm3Step26.txt", kUp, kPanel, P{0, 502}, "SpeedButton4"},
    {"TForm2", "Step 27: Mission info", "TutorialForm2Step27.txt", kRight, kPanel, P{770, 396},
     "SpeedButton6"},
    {"TForm2", "Step 28: Objectives", "TutorialForm2Step28.txt", kLeft, kPanel, P{770, 396},
     nullptr, 6},
    {"TForm20", nullptr, nullptr, kUp, nullptr, std::nullopt, "SpeedButton1"},
    {"TForm14", nullptr, "TutorialForm14Step30.txt", kUp, kPanel, P{374, 0}, "SpeedButton6"},
    {"TForm14", nullptr, "TutorialForm14Step31.txt", kUp, kPanel, P{374, 0}, "ComboBox1"},
    {"TForm14", nullptr, "TutorialForm14Step32.txt", kUp, kPanel, P{374, 0}, "SpeedButton5"},
    {"TForm14", nullptr, "TutorialForm14Step33.txt", kUp, kPanel, P{374, 0}, "ComboBox1"},
    {"TForm14", nullptr, "TutorialForm14Step34.txt", kUp, kPanel, P{374, 0}, "ComboBox1"},
    {"TForm14", nullptr, "TutorialForm14Step35.txt", kUp, kPanel, P{374, 0}, "SpeedButton5"},
    {"TForm2", "Step 28: Objectives", "TutorialForm2Step36.txt", kLeft, kPanel, P{770, 396},
     "SpeedButton12"},
    {"TForm28", "Step 28: Objectives", "TutorialForm28Step37.txt", kUp, kPanel, P{20, 402},
     "SpeedButton4"},
}};

// The lesson's prices: cheap firearms here, dear ones at Sargoth.
constexpr int kFirearms = 3;
// A unit of firearms bought at location 1 for 30 sells at location 4 for 80, a margin of 50 for
// each unit the lesson carries.
constexpr int kCheapAt = 1, kCheapPrice = 30;
constexpr int kDearAt = 4, kDearPrice = 80;
constexpr int kLessonPlanet = 5;  // what the planet panel shows after the two fixed panels

// Index into the equipment table whose price is the least money step 17 leaves the captain with.
constexpr int kBruteMissile = 27;

// The tutorial's mission: an Ambush for the Federation against the Outer Rim Alliance at
// location 6, the easiest there is.
constexpr int kObjective = 6;
// Used both as the mission's opponent and as the faction whose relations step 21 changes, so the
// offered mission and the changed relations concern the same faction.
constexpr int kOpponent = FactionId::OuterRimAlliance;

// The step number is raised before the show routine runs, so the show routine sees the new step; a
// `by` of 2 passes over the next row without showing it.
void Advance(int by = 1) {
    TutorialStep += by;
    ShowCurrentTutorialStep();
}

// The price of the lesson and the drift that holds it: the turn sets price := base + drift, so
// the drift carries the lesson through the days of the trip, within the band of a day's drift.
void SetLessonPrice(int location, int price) {
    // An invalid location changes nothing, so no record is looked up for it.
    if (!ValidLocation(location)) return;
    GameRecord& market = MarketRecord(FleetSystem(), location, kFirearms);
    // Example: with a base price of 50, setting 30 gives a drift of -20, and the turn's base +
    // drift gives 30 again.
    market[Market::Price] = price;
    market[Market::Drift] = price - market[Market::BasePrice];
    KeepPriceInBand(market);
}

// Rewrites one slot of the mission offers whole; step 21 calls it after the offers are generated,
// so this offer is the last thing written to that slot.
void WriteTutorialOffer() {
    GameRecord& offer = G().MissionOffers[kTutorialOffer];
    offer.fill(0);
    // Difficulty 1 scales every reward: reputation 24, fame 9, and money (Random(1300) + 750) × 3,
    // so a draw of 250 gives 3000.
    const int d = 1;
    offer[Mission::Status] = 1;
    offer[Mission::Kind] = MissionKind::Ambush;
    offer[Mission::Client] = FactionId::Federation;
    offer[Mission::Scope] = 1;
    offer[Mission::Difficulty] = d;
    offer[Mission::Opponent] = kOpponent;
    // The objective goes one past ObjectiveBase; the fill above leaves every other field,
    // ObjectiveBase itself included, at zero.
    offer[Mission::ObjectiveBase + 1] = kObjective;
    offer[Mission::TargetSystem] = FleetSystem();
    offer[Mission::RequiredRank] = 1;
    offer[Mission::ReputationReward] = 24 * d;
    offer[Mission::FameReward] = 9 * d;
    offer[Mission::Reward] = (Random(1300) + 750) * d * 3;
}

}  // namespace

// Row 0 of the table is empty, so a step indexes its own row directly; step 0 or any step past the
// last gives null.
const TutorialStepRow* TutorialRow(int step) {
    return step >= 1 && step <= kTutorialSteps ? &kRows[step] : nullptr;
}

void ShowTutorialStep1() {
    ShowTutorialRow(1);
}
void ShowTutorialStep2() {
    // The faction buttons are disabled before step 2 shows; advancing from step 3 enables them
    // again.
    SetTutorialFactionButtons(false);
    ShowTutorialRow(2);
}
void ShowTutorialStep3() {
    ShowTutorialRow(3);
}
void ShowTutorialStep4() {
    ShowTutorialRow(4);
}
void ShowTutorialStep5() {
    ShowTutorialRow(5);
}
void ShowTutorialStep6() {
    ShowTutorialRow(6);
}
void ShowTutorialStep7() {
    ShowTutorialRow(7);
}
void ShowTutorialStep8() {
    ShowTutorialRow(8);
}
void ShowTutorialStep9() {
    ShowTutorialRow(9);
}
void ShowTutorialStep10() {
    ShowTutorialRow(10);
}
void ShowTutorialStep11() {
    ShowTutorialRow(11);
}
void ShowTutorialStep12() {
    ShowTutorialRow(12);
}
void ShowTutorialStep13() {
    ShowTutorialRow(13);
}
void ShowTutorialStep14() {
    ShowTutorialRow(14);
}
void ShowTutorialStep15() {
    ShowTutorialRow(15);
}
void ShowTutorialStep16() {
    ShowTutorialRow(16);
}
void ShowTutorialStep17() {
    ShowTutorialRow(17);
}
void ShowTutorialStep18() {
    ShowTutorialRow(18);
}
void ShowTutorialStep19() {
    ShowTutorialRow(19);
}
void ShowTutorialStep20() {
    ShowTutorialRow(20);
}
void ShowTutorialStep21() {
    ShowTutorialRow(21);
}
void ShowTutorialStep22() {
    ShowTutorialRow(22);
}
void ShowTutorialStep23() {
    ShowTutorialRow(23);
}
void ShowTutorialStep24() {
    ShowTutorialRow(24);
}
void ShowTutorialStep25() {
    ShowTutorialRow(25);
}
void ShowTutorialStep26() {
    ShowTutorialRow(26);
}
void ShowTutorialStep27() {
    ShowTutorialRow(27);
}
void ShowTutorialStep28() {
    ShowTutorialRow(28);
}
void ShowTutorialStep29() {
    // The row is shown first, and then the encounter screen's hand is made visible directly,
    // because no panel on that screen shows it.
    ShowTutorialRow(29);
    // The encounter screen has no panel to speak for it: its hand shows at once.
    if (ui::Form* screen = ui::App().FindForm("TForm20"))
        if (ui::Component* hand = screen->Find("TutorialHand")) hand->visible = true;
}
void ShowTutorialStep30() {
    ShowTutorialRow(30);
}
void ShowTutorialStep31() {
    ShowTutorialRow(31);
}
void ShowTutorialStep32() {
    ShowTutorialRow(32);
}
void ShowTutorialStep33() {
    ShowTutorialRow(33);
}
void ShowTutorialStep34() {
    ShowTutorialRow(34);
}
void ShowTutorialStep35() {
    ShowTutorialRow(35);
}
void ShowTutorialStep36() {
    ShowTutorialRow(36);
}
void ShowTutorialStep37() {
    ShowTutorialRow(37);
}

// Most advance routines only move on by one; steps 3, 4, 17, 21 and 24 change the game state or
// the step count first.
void AdvanceTutorialStep1() {
    Advance();
}
void AdvanceTutorialStep2() {
    Advance();
}
void AdvanceTutorialStep3() {
    // The buttons are enabled before step 4 shows, so the screen it opens on already has them
    // usable.
    SetTutorialFactionButtons(true);
    Advance();
}
void AdvanceTutorialStep4() {
    // Both lesson prices are set before step 5 shows; the selected planet is changed after the
    // advance, and the panel is then refreshed so it shows that planet.
    SetLessonPrice(kCheapAt, kCheapPrice);
    SetLessonPrice(kDearAt, kDearPrice);
    Advance();
    G().SelectedPlanet = kLessonPlanet;
    GameUpcalls().RefreshPlanetPanel();
}
void AdvanceTutorialStep5() {
    Advance();
}
void AdvanceTutorialStep6() {
    Advance();
}
void AdvanceTutorialStep7() {
    Advance();
}
void AdvanceTutorialStep8() {
    Advance();
}
void AdvanceTutorialStep9() {
    Advance();
}
void AdvanceTutorialStep10() {
    Advance();
}
void AdvanceTutorialStep11() {
    Advance();
}
void AdvanceTutorialStep12() {
    Advance();
}
void AdvanceTutorialStep13() {
    Advance();
}
void AdvanceTutorialStep14() {
    Advance();
}
void AdvanceTutorialStep15() {
    Advance();
}
void AdvanceTutorialStep16() {
    Advance();
}
void AdvanceTutorialStep17() {
    // A reference into the captain's record, so the assignment below changes the record itself.
    int32_t& money = Captain()[Player::Money];
    const int32_t price = EquipmentType(kBruteMissile)[Equipment::Price];
    // Money is raised only to exactly the missile's price: with 100 against a price of 250 the
    // captain gets 250, and with 300 nothing changes.
    if (money < price) {
        money = price;
        ShowMessage1("Tutorial bonus: To be able to buy a Brute missile you get some money.");
    }
    Advance();
}
void AdvanceTutorialStep18() {
    Advance();
}
void AdvanceTutorialStep19() {
    Advance();
}
void AdvanceTutorialStep20() {
    Advance();
}
void AdvanceTutorialStep21() {
    // Relations go both ways, and prices follow them.
    const int own = CaptainFaction();
    // A game loaded during the tour may be the enemy's own: no war with oneself.
    if (own != kOpponent) {
        // Relation 2 is written in both faction records before the prices are recomputed, so the
        // new prices see both directions.
        FactionRecord(own)[Faction::RelationBase + kOpponent] = 2;
        FactionRecord(kOpponent)[Faction::RelationBase + own] = 2;
        UpdateMarketPrices();
    }
    // The offers are generated first and the tutorial's offer is written afterwards, so step 22
    // opens with that offer in its slot.
    GameUpcalls().GenerateMissionOffers();
    WriteTutorialOffer();
    Advance();
}
void AdvanceTutorialStep22() {
    Advance();
}
void AdvanceTutorialStep23() {
    Advance();
}
void AdvanceTutorialStep24() {
    // Moves from step 24 to step 26 in one advance, so row 25 is not shown on the way.
    Advance(2);
}
void AdvanceTutorialStep25() {
    Advance();
}
void AdvanceTutorialStep26() {
    Advance();
}
void AdvanceTutorialStep27() {
    Advance();
}
void AdvanceTutorialStep28() {
    Advance();
}
void AdvanceTutorialStep29() {
    Advance();
}
void AdvanceTutorialStep30() {
    Advance();
}
void AdvanceTutorialStep31() {
    Advance();
}
void AdvanceTutorialStep32() {
    Advance();
}
void AdvanceTutorialStep33() {
    Advance();
}
void AdvanceTutorialStep34() {
    Advance();
}
void AdvanceTutorialStep35() {
    Advance();
}
void AdvanceTutorialStep36() {
    // Step 36 moves on to step 37 like the plain steps; no advance routine for step 37 follows in
    // this table.
    Advance();
}

}  // namespace corvanth
