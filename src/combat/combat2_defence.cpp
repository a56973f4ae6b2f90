// ECM against projectiles and mines, laying mines, and boarding attempts.
#include <string>

#include "combat/CrewCombat1.h"
#include "combat/combat2.h"
#include "combat/combat2_parts.h"
#include "state/Sound.h"
#include "state/UMessage1.h"
#include "state/random.h"
#include "state/shipstats.h"
#include "tutorial/Tutorial.h"

namespace corvanth {

using namespace combat;

namespace {

// A mine is destroyed when the ECM draw is at most 10. A draw over a smaller range therefore
// clears mines more often.
constexpr int kMineDestroyedAtMost = 10;  // an ECM draw of 10 or less destroys a mine
constexpr int kSmallCargoBay = 11;        // what a mine slot becomes
constexpr int kCargoBay = 8;              // and a supermine slot

// A track counts only while it is active and its in-flight flag is exactly 1.
bool TrackFlying(const GameRecord& track) {
    return track[Projectile::Active] > 0 && track[Projectile::InFlight] == 1;
}

// The player's draw against an enemy projectile or mine.
int PlayerEcmDraw() {
    // The player wins by drawing low, both against a projectile's chance and against
    // kMineDestroyedAtMost. The narrower ranges of the luck switch and the early game therefore
    // favour him.
    if (LuckSwitch()) return Random(70);
    if (EarlyGameEase()) return Random(80);
    return Random(90);
}

// The enemy's draw against a projectile of the player's.
int EnemyEcmDraw() {
    // The enemy also needs a low draw. Opponents of skill 2, 3 and 4 draw over narrower ranges and
    // so intercept more often. Any other skill, including 0, uses 200.
    if (TournamentFight()) {
        switch (OpponentSkill()) {
            case 2:
                return Random(170);
            case 3:
                return Random(150);
            case 4:
                return Random(100);
            default:
                return Random(200);
        }
    }
    if (LuckSwitch()) return Random(235);
    if (EarlyGameEase()) return Random(225);
    return Random(200);
}

// The enemy's draw against the player's mines.
int EnemyMineDraw() {
    if (LuckSwitch()) return Random(235);
    if (EarlyGameEase()) return Random(225);
    // Outside both switches, the enemy sweeps the player's mines with the same 90 range the player
    // uses. The switches widen it to 225 or 235.
    return Random(90);
}

// One ECM try on each kind of mine a ship has laid.
void SweepMines(GameRecord& layer, int (*draw)(), const std::string& success,
                const std::string& failure, const char* mine, const char* supermine) {
    // There is one draw per kind the layer has deployed, and each success removes one mine. A ship
    // with 3 mines and 1 supermine gets two draws, and loses at most one of each.
    for (int field : {Ship::MinesDeployed, Ship::SuperminesDeployed}) {
        if (layer[field] <= 0) continue;
        const std::string what = field == Ship::MinesDeployed ? mine : supermine;
        if (draw() <= kMineDestroyedAtMost) {
            --layer[field];
            ShowProjectiles();
            ShowEvent("ECM success!", success + what + " by ECM.", "ECM.jpg");
        } else {
            ShowEvent("ECM failure!", failure + what + " by ECM.", "torpedo.jpg");
        }
    }
}

void DropMine(int fleet, int ship, bool player) {
    GameRecord& rec = ShipRecord(fleet, ship);
    GameRecord& slot = SelectedSlot(fleet, ship);
    if (!CanAct(rec, slot, player)) return;
    const int id = slot[Slot::EquipmentId];
    const int kind = EquipmentType(id)[Equipment::Kind];
    // A non-mine item returns here, after the check but before any AP are taken.
    if (kind != EquipmentKind::Mine && kind != EquipmentKind::Supermine) return;
    // Laying a mine costs its AP but leaves the slot's loaded flag alone.
    Reduce(rec[Ship::ActionPointsLeft], EquipmentType(id)[Equipment::ActionPoints]);
    if (player) ShowCombatAP();
    const bool mine = kind == EquipmentKind::Mine;
    // The deployed counters on the layer's own record are what SweepMines later draws against.
    ++rec[mine ? Ship::MinesDeployed : Ship::SuperminesDeployed];
    // The mine slot becomes a cargo bay item, so the same slot cannot lay a mine again.
    slot[Slot::EquipmentId] = mine ? kSmallCargoBay : kCargoBay;
    PlayMinesSound();
    const std::string picture = mine ? "exp1_mine.jpg" : "exp1_supermine.jpg";
    if (player) {
        ShowEvent("Mines ahead!",
                  "You fire a " + EquipmentName(id) +
                      ". There is a chance it will explode if the enemy closes the distance. The "
                      "more you fire, the higher the chance.",
                  picture);
        // Only the player's side rebuilds the combat screen after his slot changed item.
        SetupCombatScreen();
    } else {
        // The text names EnemyCombatShip, while the mine is laid by EnemyFiringShip.
        ShowEvent("Mines ahead!",
                  "Enemy " + ShipClassName(0, G().EnemyCombatShip) + " fire a " +
                      EquipmentName(id) +
                      ". There is a chance it will explode if you close the distance. The more "
                      "he fires, the higher is the chance. Use ECM to counter them.",
                  picture);
    }
}

}  // namespace

void PlayerUseECM() {
    GameState& g = G();
    GameRecord& own = CombatOwnShip();
    GameRecord& slot = SelectedSlot(g.CurrentFleet, g.CombatShip);
    // SpendAction runs before the loop, so AP are spent and the slot unloaded even when nothing is
    // aimed at the ship.
    if (!CanAct(own, slot, true)) return;
    const GameRecord& ecm = EquipmentType(slot[Slot::EquipmentId]);
    SpendAction(own, slot, true);
    const std::string own_class = ShipClassName(g.CurrentFleet, g.CombatShip);
    // One use treats every projectile aimed at the ship, each with its own draw.
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t) {
        GameRecord& track = g.Projectiles[t];
        if (!TrackFlying(track) || track[Projectile::TargetFleet] != g.CurrentFleet ||
            track[Projectile::TargetShip] != g.CombatShip)
            continue;
        const int id = track[Projectile::EquipmentId];
        const int kind = EquipmentType(id)[Equipment::Kind];
        // The chance is the ECM's own chance plus the projectile's malus. For example, 40 and -10
        // give 30. A draw of 25 then destroys the projectile, while a draw of 30 fails, because
        // the chance must be strictly greater.
        int chance = ecm[Equipment::EcmChance] + EquipmentType(id)[Equipment::EcmMalus];
        const int r = PlayerEcmDraw();
        const bool mismatch =
            (ecm[Equipment::Kind] == EquipmentKind::MissileEcm && kind == EquipmentKind::Torpedo) ||
            (ecm[Equipment::Kind] == EquipmentKind::TorpedoEcm && kind == EquipmentKind::Missile);
        if (mismatch) {
            ShowMessage1(
                "Missiles can only be intercepted by anti-missile ECM and torpedos only by "
                "anti-torpedo ECM.");
            // An ECM of the wrong kind shows the message and gets a chance of 0, so it cannot beat
            // the draw.
            chance = 0;
        }
        // In lesson step 34, even after a mismatch, a chance of 200 beats any draw up to
        // Random(90).
        if (TutorialStep == 34) chance = 200;
        PlayECMSound();
        if (chance > r) {
            // Clearing the track stops it from flying, so it is skipped from then on.
            track.fill(0);
            ShowProjectiles();
            ShowEvent("ECM success!",
                      "Your " + own_class + " has destroyed a " + EquipmentName(id) + " by ECM.",
                      "ECM.jpg");
        } else {
            ShowEvent(
                "ECM failure!",
                "Your " + own_class + " has failed to destroy a " + EquipmentName(id) + " by ECM.",
                "torpedo.jpg");
        }
    }
    // The player's draw is then used against the mines laid by the enemy ship that is currently
    // firing.
    SweepMines(FiringShip(), PlayerEcmDraw, "Your " + own_class + " has destroyed a ",
               "Your " + own_class + " has failed to destroy a ", "Mine", "SuperMine");
}

void EnemyUseECM() {
    GameState& g = G();
    GameRecord& foe = FiringShip();
    GameRecord& slot = SelectedSlot(0, g.EnemyFiringShip);
    if (!CanAct(foe, slot, false)) return;
    const GameRecord& ecm = EquipmentType(slot[Slot::EquipmentId]);
    SpendAction(foe, slot, false);
    const std::string foe_class = ShipClassName(0, g.EnemyCombatShip);
    // The enemy treats only the first projectile aimed at it, whatever its kind.
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t) {
        GameRecord& track = g.Projectiles[t];
        if (!TrackFlying(track) || track[Projectile::TargetFleet] != 0 ||
            track[Projectile::TargetShip] != g.EnemyFiringShip)
            continue;
        const int id = track[Projectile::EquipmentId];
        const int chance = ecm[Equipment::EcmChance] + EquipmentType(id)[Equipment::EcmMalus];
        if (chance > EnemyEcmDraw()) {
            track.fill(0);
            ShowProjectiles();
            ShowEvent("ECM success!",
                      "Enemy " + foe_class + " has destroyed one of your " + EquipmentName(id) +
                          " by ECM.",
                      "ECM.jpg");
        } else {
            ShowEvent("ECM failure!",
                      "Enemy " + foe_class + " has failed to destroy one of your " +
                          EquipmentName(id) + " by ECM.",
                      "torpedo.jpg");
        }
        break;
    }
    // The enemy's ECM then sweeps the mines laid by the player's fighting ship.
    SweepMines(CombatOwnShip(), EnemyMineDraw, "Enemy " + foe_class + " has destroyed one of your ",
               "Enemy " + foe_class + " has failed to destroy one of your ", "Mines", "SuperMines");
}

void PlayerDropMine() {
    DropMine(G().CurrentFleet, G().CombatShip, true);
}
void EnemyDropMine() {
    DropMine(0, G().EnemyFiringShip, false);
}

void PlayerBoard() {
    GameState& g = G();
    GameRecord& own = CombatOwnShip();
    GameRecord& slot = SelectedSlot(g.CurrentFleet, g.CombatShip);
    // An unloaded shuttle returns silently. The refusals for fighters and turrets also come before
    // CanAct, so they cost no AP.
    if (slot[Slot::Loaded] <= 0) return;
    const GameRecord& foe = EnemyShipRecord();
    if (foe[Ship::SizeClass] == 1) {
        ShowMessage1("You cannot board fighters (of course not)!");
        return;
    }
    if (foe[Ship::OrbitalTurrets] == 1) {
        ShowMessage1("You cannot board this kind of vessel!");
        return;
    }
    if (!CanAct(own, slot, true)) return;
    // One crew member must be able to leave without dropping below CrewMin. A crew sum of 5 with
    // CrewMin 5 is refused.
    if (CrewSum(own) - 1 < own[Ship::CrewMin]) {
        ShowMessage1("You cannot spare any crewmembers for such an attack!");
        return;
    }
    SpendAction(own, slot, true);
    if (g.CombatRange >= 2) {
        PlaySonarSound();
        // Out of range, the negative amount refunds the shuttle's AP. The slot stays unloaded.
        Reduce(own[Ship::ActionPointsLeft],
               -int64_t{EquipmentType(slot[Slot::EquipmentId])[Equipment::ActionPoints]});
        ShowCombatAP();
        ShowMessage1("You are out of range! (Close range required).");
        return;
    }
    const int ownRating = CrewRating(own, kAbilityCloseCombat);
    const int foeRating = CrewRating(foe, kAbilityCloseCombat);
    // The boarding succeeds when Random(d) < 40, so a smaller d helps. A better own crew shrinks
    // d, and a better enemy crew grows it. For example, own rating 3 against foe rating 3 gives
    // 100, the same as 1 against 1.
    int d = ownRating <= 1 ? 100 : ownRating == 2 ? 90 : 80;
    if (foeRating == 2) d += 10;
    if (foeRating >= 3) d += 20;
    if (Random(d) >= 40) {
        ShowEvent("", "The evasive manouvers of the enemy ship let your boarding attempt fail.",
                  "");
        return;
    }
    PlayerIsBoarding = 1;
    EnemyIsBoarding = 0;
    InitBoarding();
    RefreshBoardingScreen();
    ShowBoardingScreen();
    CheckCombatOutcome();
}

void EnemyBoardingAttempt() {
    GameState& g = G();
    GameRecord& foe = FiringShip();
    const GameRecord& own = TargetedShip();
    // The enemy boards only at range 1, and never a ship of size class 1 or less.
    if (g.CombatRange != 1 || own[Ship::SizeClass] <= 1) return;
    // Unlike the player's attempt, the enemy only needs its full crew at or above CrewMin.
    if (CrewSum(foe) < foe[Ship::CrewMin]) return;
    // The cost is that of the slot the enemy's turn selected last, not necessarily the shuttle.
    const int cost = EquipmentType(
        SelectedSlot(0, g.EnemyFiringShip)[Slot::EquipmentId])[Equipment::ActionPoints];
    // The enemy's AP must exceed the cost strictly. Equal AP are not enough.
    if (foe[Ship::ActionPointsLeft] <= cost) return;
    Reduce(foe[Ship::ActionPointsLeft], cost);
    const int ownRating = CrewRating(own, kAbilityCloseCombat);
    const int foeRating = CrewRating(foe, kAbilityCloseCombat);
    // The enemy succeeds when Random(d) < 30. A better player crew raises d, and a better enemy
    // crew lowers it. For example, own rating 1 against foe rating 3 gives d = 80.
    int d = ownRating <= 1 ? 100 : ownRating == 2 ? 110 : 120;
    if (foeRating == 2) d -= 10;
    if (foeRating >= 3) d -= 20;
    if (Random(d) >= 30) {
        ShowEvent("", "Your evasive manouvers let the enemy boarding attempt fail.", "");
        return;
    }
    PlayerIsBoarding = 0;
    EnemyIsBoarding = 1;
    InitBoarding();
    ResolveEnemyBoarding();
}

}  // namespace corvanth
