// Weapons and hit resolution: guns, and missiles and torpedoes on their tracks.
#include <string>

#include "combat/combat2.h"
#include "combat/combat2_parts.h"
#include "state/Sound.h"
#include "state/UMessage1.h"
#include "state/random.h"
#include "state/shipstats.h"

namespace corvanth {

using namespace combat;

namespace {

// Gun kinds not listed fire in silence.
void PlayGunSound(int kind) {
    switch (kind) {
        case EquipmentKind::LaserGun:
            PlayLaserSound();
            break;
        case EquipmentKind::PhaserGun:
            PlayPhaserSound();
            break;
        case EquipmentKind::FlechetteGun:
            PlayFlechetteSound();
            break;
        case EquipmentKind::TachyonTurrets:
            PlayTachyonSound();
            break;
        case EquipmentKind::ParticleGun:
            PlayParticlesSound();
            break;
        case EquipmentKind::QuantumGun:
            PlayQuantumSound();
            break;
        default:
            break;
    }
}

}  // namespace

// The modifiers of both ships are added to the shooter's accuracy. Class 0 gives +10, classes 1 to
// 5 give their listed values, 6 to 100 give -20, and anything else gives 0. Two ships at class 0
// add 20.
int EvasionModifier(int fleet, int ship) {
    const int evasion = ShipRecord(fleet, ship)[Ship::EvasionClass];
    switch (evasion) {
        case 0:
            return 10;
        case 1:
            return -15;
        case 2:
            return -10;
        case 3:
            return -12;
        case 4:
            return -14;
        case 5:
            return -16;
        default:
            return evasion >= 6 && evasion <= 100 ? -20 : 0;
    }
}

// The hit roll is Random(d) < accuracy, so a larger divisor makes hits rarer. A targeting rating
// of 1 or below starts at 100, 2 at 90, and higher ratings at 80.
int HitDivisor(bool enemy) {
    GameState& g = G();
    const int fleet = enemy ? 0 : g.CurrentFleet;
    const int ship = enemy ? g.EnemyFiringShip : g.CombatShip;
    const GameRecord& shooter = ShipRecord(fleet, ship);
    const int rating = CrewRating(shooter, kAbilityTargeting);
    int64_t d = rating <= 1 ? 100 : rating == 2 ? 90 : 80;
    // A targeting computer helps only at its own range; elsewhere it makes aiming harder.
    for (int s = Slot::First; s <= Slot::Last; ++s) {
        const GameRecord& slot = SlotRecord(fleet, ship, s);
        const GameRecord& item = EquipmentType(slot[Slot::EquipmentId]);
        if (slot[Slot::Used] <= 0 || item[Equipment::Kind] != EquipmentKind::TargetingComputer)
            continue;
        const int range = g.CombatRange;
        if (range < 1 || range > 3) continue;
        const int p = item[Equipment::CloseHitChance + range - 1];
        // A computer whose chance at this range is below 100 raises d by its shortfall. At a
        // chance of 70, d goes from 100 to 130, and a second such computer takes it to 169. A
        // chance of 100 or more leaves d unchanged.
        if (p < 100) d += (100 - p) * d / 100;
    }
    const GameRecord& own = CombatOwnShip();
    const GameRecord& foe = EnemyShipRecord();
    const int sign = enemy ? -1 : 1;
    // The player's aim suffers against an enemy more than one size class smaller. The enemy's aim
    // suffers when it is more than one size class larger than the own ship.
    if (!enemy && foe[Ship::SizeClass] < own[Ship::SizeClass] - 1) d += 20;
    if (enemy && foe[Ship::SizeClass] > own[Ship::SizeClass] + 1) d += 20;
    // The sign makes these ease the player's aim by lowering d and hinder the enemy's by raising
    // it. Tournament skill works the other way round.
    if (LuckSwitch()) d -= sign * 35;
    if (EarlyGameEase()) d -= sign * 25;
    if (TournamentFight()) {
        const int skill = OpponentSkill();
        if (skill == 2) d += sign * 10;
        if (skill == 3) d += sign * 25;
        if (skill == 4) d += sign * 50;
    }
    return static_cast<int>(d);
}

void PlayerFireGun() {
    GameState& g = G();
    GameRecord& own = CombatOwnShip();
    GameRecord& slot = SelectedSlot(g.CurrentFleet, g.CombatShip);
    // The action is spent before the range check, so an out-of-range shot still uses the slot.
    if (!CanAct(own, slot, true)) return;
    const int id = slot[Slot::EquipmentId];
    const GameRecord& gun = EquipmentType(id);
    SpendAction(own, slot, true);
    if (gun[Equipment::GunRange] < g.CombatRange) {
        PlaySonarSound();
        // Passes Reduce the negated action-point cost of the gun, then redraws the points.
        Reduce(own[Ship::ActionPointsLeft], -int64_t{gun[Equipment::ActionPoints]});
        ShowCombatAP();
        ShowMessage1("You are out of range! (Distance: " + std::to_string(g.CombatRange) +
                     ", Maximum range: " + std::to_string(gun[Equipment::GunRange]));
        return;
    }
    const int a = gun[Equipment::GunAccuracy] + EvasionModifier(g.CurrentFleet, g.CombatShip) +
                  EvasionModifier(0, g.EnemyCombatShip);
    const int d = HitDivisor(false);
    PlayGunSound(gun[Equipment::Kind]);
    const std::string own_class = ShipClassName(g.CurrentFleet, g.CombatShip);
    const std::string foe_class = ShipClassName(0, g.EnemyCombatShip);
    // A gun of accuracy 60 against two ships at evasion class 0 gets an accuracy of 80 against a
    // divisor of 100, so any draw below 80 hits.
    if (Random(d) < a) {
        Reduce(EnemyShipRecord()[Ship::Strength], gun[Equipment::GunDamage]);
        ShowHullBars();
        ShowEvent("Hit!",
                  " Your " + own_class + " hits the enemy " + foe_class + " causing " +
                      std::to_string(gun[Equipment::GunDamage]) + " pts of damage with " +
                      EquipmentName(id),
                  "chit.jpg");
    } else {
        ShowEvent(
            "Missed!",
            "Your " + own_class + " misses the enemy " + foe_class + " with " + EquipmentName(id),
            "cmiss.jpg");
    }
}

void EnemyFireGun() {
    GameState& g = G();
    GameRecord& foe = FiringShip();
    GameRecord& slot = SelectedSlot(0, g.EnemyFiringShip);
    if (!CanAct(foe, slot, false)) return;
    const int id = slot[Slot::EquipmentId];
    const GameRecord& gun = EquipmentType(id);
    // Unlike the player's shot, this check comes before any action is spent.
    if (gun[Equipment::GunRange] < g.CombatRange) return;  // out of range: it holds its fire
    SpendAction(foe, slot, false);
    const int a = gun[Equipment::GunAccuracy] + EvasionModifier(g.CurrentFleet, g.CombatShip) +
                  EvasionModifier(0, g.EnemyCombatShip);
    const int d = HitDivisor(true);
    PlayGunSound(gun[Equipment::Kind]);
    const std::string foe_class = ShipClassName(0, g.EnemyCombatShip);
    if (Random(d) < a) {
        const int damage = gun[Equipment::GunDamage];
        Reduce(TargetedShip()[Ship::Strength], damage);
        ShowHullBars();
        // A hit from a gun with zero damage shows the gun's kind and id instead of the usual line.
        const std::string text =
            damage == 0
                ? "ERROR " + std::to_string(gun[Equipment::Kind]) + " : " + std::to_string(id)
                : "Enemy " + foe_class + " hits your ship" + " causing " + std::to_string(damage) +
                      " pts of damage with " + EquipmentName(id);
        ShowEvent("Hit!", text, "chit.jpg");
    } else {
        ShowEvent("Missed!", "Enemy " + foe_class + " misses your ship with " + EquipmentName(id),
                  "cmiss.jpg");
    }
}

// Returns the first track whose Active is 0. A return of 0 means every track is busy.
int FindFreeProjectileSlot() {
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t)
        if (G().Projectiles[t][Projectile::Active] == 0) return t;
    return 0;
}

void AddProjectile(int shooterFleet, int targetFleet, int targetShip, int, int equipmentId) {
    // With all four tracks busy nothing flies, though the round is spent.
    const int t = FindFreeProjectileSlot();
    if (t == 0) return;
    PlayMissileSound();
    GameState& g = G();
    GameRecord& track = g.Projectiles[t];
    track[Projectile::Active] = 1;
    track[Projectile::InFlight] = 1;
    // At range 2 an enemy shot gets 3 turns to impact and the player's shot gets 2. The unnamed
    // fourth argument is ignored.
    track[Projectile::TurnsToImpact] = shooterFleet == 0 ? g.CombatRange + 1 : g.CombatRange;
    track[Projectile::ShooterFleet] = shooterFleet;
    track[Projectile::EquipmentId] = equipmentId;
    track[Projectile::TargetShip] = targetShip;
    track[Projectile::TargetFleet] = targetFleet;
    ShowProjectiles();
}

namespace {

void Launch(bool player) {
    GameState& g = G();
    const int fleet = player ? g.CurrentFleet : 0;
    const int ship = player ? g.CombatShip : g.EnemyFiringShip;
    GameRecord& rec = ShipRecord(fleet, ship);
    GameRecord& slot = SelectedSlot(fleet, ship);
    if (!CanAct(rec, slot, player)) return;
    // Only the enemy is stopped by an empty rack.
    if (!player && slot[Slot::Ammunition] == 0) return;
    const int id = slot[Slot::EquipmentId];
    const int kind = EquipmentType(id)[Equipment::Kind];
    if (kind != EquipmentKind::Torpedo && kind != EquipmentKind::Missile) return;
    SpendAction(rec, slot, player);
    // A rack never holds fewer than no rounds, whatever a dealer put into it.
    if (slot[Slot::Ammunition] > 0) --slot[Slot::Ammunition];
    if (player) {
        // The id is passed on before the slot's equipment is overwritten below.
        AddProjectile(fleet, 0, g.EnemyCombatShip, rec[Ship::CombatPositionFirst], id);
    } else {
        AddProjectile(0, g.CurrentFleet, g.TargetedOwnShip, rec[Ship::CombatPositionFirst], id);
    }
    // Swaps in the item the code uses for an empty rack, so the same slot cannot launch again
    // until it is changed.
    slot[Slot::EquipmentId] = kind == EquipmentKind::Torpedo ? 30 : 3;  // the empty rack
    // Only the player's launch redraws the combat screen.
    if (player) SetupCombatScreen();
}

}  // namespace

void PlayerLaunchProjectile() {
    Launch(true);
}
void EnemyLaunchProjectile() {
    Launch(false);
}

void AdvanceProjectiles() {
    GameState& g = G();
    for (int t = Projectile::FirstTrack; t <= Projectile::LastTrack; ++t) {
        GameRecord& track = g.Projectiles[t];
        if (track[Projectile::Active] <= 0 || track[Projectile::InFlight] != 1) continue;
        // A count that starts at 0 or below hits at once rather than flying for ever.
        if (--track[Projectile::TurnsToImpact] > 0) continue;
        const int id = track[Projectile::EquipmentId];
        const int fleet = track[Projectile::TargetFleet], ship = track[Projectile::TargetShip];
        const int damage = EquipmentType(id)[Equipment::ProjectileDamage];
        Reduce(ShipRecord(fleet, ship)[Ship::Strength], damage);
        // The shooter is read before fill(0) clears the track. The cleared track then shows as
        // idle in ShowProjectiles.
        const bool enemys = track[Projectile::ShooterFleet] == 0;
        track.fill(0);
        PlayExplosion1Sound();
        ShowHullBars();
        ShowProjectiles();
        const std::string target = ShipClassName(fleet, ship);
        ShowEvent("Hit!",
                  enemys ? "An enemy " + EquipmentName(id) + " hits your " + target + " causing " +
                               std::to_string(damage) + " pts of damage."
                         : "A " + EquipmentName(id) + " of you hits the enemy " + target +
                               " causing " + std::to_string(damage) + " pts of damage.",
                  "torpedo.jpg");
    }
}

}  // namespace corvanth
