/*
 * Moves simulated players over a level's area in small time steps and reports flag steals,
 * captures and returns to the caller. The constructor staggers join times by id and respawns each
 * player. Each Step splits the span into substeps of at most 0.25 s; in each, every joined player
 * respawns once their death timer has run out, takes random hits, moves toward a goal, uses up
 * fuel, ammo and bombs, and checks the flags. flagHolder_ holds, per team, the id of the player
 * carrying that team's flag, or -1. All draws come from the caller's Rng, so the order of calls
 * fixes the output.
 */
#include "tools/match_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/reference_tables.h"

namespace vhr::tools {
namespace {

// speed 0 (codes 3 and 132) leaves the player in place; fuelPerSecond is a share of the full tank
// of 1, so 1.0 / 150 empties it in 150 s.
struct VehicleKind {
  int code;
  double speed;  // world units per second
  bool flies;
  double fuelPerSecond;
  int bombs;
};

// The vehicles of the game, and one code the viewer's table does not know.
constexpr VehicleKind kVehicles[] = {
    {175, 300, true, 1.0 / 150, 0}, {166, 200, true, 1.0 / 200, 8}, {3, 0, false, 0, 0},
    {20, 120, true, 1.0 / 240, 0},  {221, 60, false, 1.0 / 400, 0}, {76, 40, false, 1.0 / 300, 0},
    {132, 0, false, 0, 0},          {2, 50, false, 1.0 / 350, 0},   {188, 90, false, 1.0 / 250, 0},
    {82, 40, false, 1.0 / 300, 0},  {4, 30, true, 1.0 / 600, 4},    {99, 50, false, 1.0 / 300, 0},
};
// KindOf falls back to this for -1 and for any code not in kVehicles.
constexpr VehicleKind kOnFoot = {-1, 15, false, 0, 0};
// Indices into kVehicles, not codes: 0, 3 and 8 are the codes 175, 20 and 188.
constexpr int kFastVehicles[] = {0, 3, 8};  // fighter, heli, bike

const VehicleKind& KindOf(int code) {
  for (const VehicleKind& kind : kVehicles) {
    if (kind.code == code) return kind;
  }
  return kOnFoot;
}

// A 1 s Step runs as four substeps of 0.25 s, so each turn is clamped per quarter second.
constexpr double kMaxSubStep = 0.25;  // keeps turns smooth at long intervals
constexpr double kFlagRadius = 400;   // how near a base counts as at it
constexpr double kGoalRadius = 300;
// The turn limit is max(0.6, speed / 150) radians per second: at 270 units/s it is 1.8.
constexpr double kTurnRate = 0.6;  // radians per second
constexpr double kMaxTurnRadius = 150;
constexpr double kHitsPerSecond = 0.1;
constexpr double kCarrierHitsPerSecond = 0.15;

double Distance(double x1, double z1, double x2, double z2) {
  return std::hypot(x2 - x1, z2 - z1);
}

}  // namespace

// An unknown level gets a 28000 by 28000 square. Otherwise each half-width is 90% of offset ×
// scale, the world distance from the origin to the map's first pixel; the area stays symmetric
// about the origin.
Area LevelArea(int level) {
  const int index = MapIndexForLevel(level);
  if (index < 0) return {-14000, 14000, -14000, 14000};
  // The map shows the world around its calibrated origin; keep a margin.
  const MapInfo map = DefaultMapTable()[static_cast<size_t>(index)];
  const double halfX = 0.9 * map.offsetX * map.scaleX;
  const double halfZ = 0.9 * map.offsetY * map.scaleY;
  return {-halfX, halfX, -halfZ, halfZ};
}

// Depends on position only, so the same x and z always give the same ground; its values lie
// between -10 and 410.
double TerrainHeight(double x, double z) {
  return 200 + 150 * std::sin(x / 2300) * std::cos(z / 1700) + 60 * std::sin((x + z) / 900);
}

// joinTime only grows, so players join in id order. Teams alternate by id, and with four or more
// players the last one joins 40 s later still.
MatchSimulation::MatchSimulation(int players, int level, double startTime, Rng& rng)
    : rng_(rng), area_(LevelArea(level)), now_(startTime) {
  double joinTime = startTime;
  for (int id = 0; id < players; ++id) {
    PlayerState player;
    player.id = id;
    player.team = id % 2 == 0 ? kRedTeam : kBlueTeam;
    if (id > 0) joinTime += rng_.Range(0.2, 3.0);
    // Someone always turns up late.
    if (id == players - 1 && players >= 4) joinTime += 40;
    player.joinTime = joinTime;
    Respawn(player);
    players_.push_back(player);
  }
}

// Red's base lies 35% in from minX and blue's 35% in from maxX: for the default square that is
// -4200 and 4200.
double MatchSimulation::BaseX(int team) const {
  const double width = area_.maxX - area_.minX;
  return team == kRedTeam ? area_.minX + 0.35 * width : area_.maxX - 0.35 * width;
}

// The last substep takes what is left: going from 10.0 to 11.02 runs four substeps of 0.25 s, then
// one of 0.02. Events are appended; the caller clears them.
void MatchSimulation::Step(double now, std::vector<FlagEvent>& events) {
  while (now_ < now) {
    const double dt = std::min(kMaxSubStep, now - now_);
    now_ += dt;
    for (PlayerState& player : players_) {
      if (HasJoined(player)) SubStep(player, dt, events);
    }
  }
}

void MatchSimulation::SubStep(PlayerState& player, double dt, std::vector<FlagEvent>& events) {
  // deadUntil of 0 or more marks a pending death; Respawn sets it back to -1.
  if (player.deadUntil >= 0) {
    if (IsDead(player)) return;
    Respawn(player);
  }
  // Hits come before movement, so a player killed in this substep does not move.
  TakeHits(player, dt, events);
  if (IsDead(player)) return;
  Move(player, dt);
  UseUp(player, dt);
  CheckFlags(player, events);
  if (Distance(player.x, player.z, player.goalX, player.goalZ) < kGoalRadius) ChooseGoal(player);
}

void MatchSimulation::TakeHits(PlayerState& player, double dt, std::vector<FlagEvent>& events) {
  // The chance per substep is rate × dt: 0.025 for a 0.25 s substep when not carrying.
  const double rate = player.hasFlag ? kCarrierHitsPerSecond : kHitsPerSecond;
  if (!rng_.Chance(rate * dt)) return;
  // Full armour leaves damage at 5 to 30; no armour multiplies it by 1.5.
  const double damage = rng_.Range(5, 30) * (1.5 - 0.5 * player.armour);
  player.armour = std::max(0.0, player.armour - rng_.Range(0.02, 0.1));
  player.health -= damage;
  if (player.health <= 0) Die(player, events);
}

void MatchSimulation::Die(PlayerState& player, std::vector<FlagEvent>& events) {
  if (player.hasFlag) {
    // A dying carrier frees the enemy flag for stealing again; the event carries the carrier's
    // team.
    events.push_back({FlagHappening::kReturned, player.team});
    flagHolder_[1 - player.team] = -1;
    player.hasFlag = false;
  }
  player.health = 0;
  // The respawn time counts from simulation time now_, 5 to 12 s ahead.
  player.deadUntil = now_ + rng_.Range(5, 12);
}

void MatchSimulation::Respawn(PlayerState& player) {
  player.deadUntil = -1;
  player.x = BaseX(player.team) + rng_.Range(-300, 300);
  player.z = BaseZ() + rng_.Range(-300, 300);
  player.heading = rng_.Range(-std::numbers::pi, std::numbers::pi);
  player.health = 100;
  player.armour = 1;
  player.ammo = 150 + rng_.Below(100);
  player.gas = rng_.Below(4);
  player.role = static_cast<Role>(rng_.Below(3));
  // The vehicle must come before the goal and the height: the vehicle depends on the new role, and
  // the height depends on the altitude it sets.
  ChooseVehicle(player);
  ChooseGoal(player);
  player.height = TerrainHeight(player.x, player.z) + player.altitude;
}

void MatchSimulation::ChooseVehicle(PlayerState& player) {
  LeaveVehicle(player);
  // Raiders mostly take something fast; the rest walk half the time.
  const bool raider = player.role == Role::kAttacker && rng_.Chance(0.7);
  // Attackers become raiders 70% of the time; anyone else walks half the time.
  if (!raider && rng_.Chance(0.5)) return;
  // The unknown code (last) turns up rarely.
  const int count = static_cast<int>(std::size(kVehicles));
  // The 5% and Below draws are made even when a raider's pick replaces them below.
  int pick = rng_.Chance(0.05) ? count - 1 : rng_.Below(count - 1);
  if (raider) pick = kFastVehicles[rng_.Below(static_cast<int>(std::size(kFastVehicles)))];
  const VehicleKind& kind = kVehicles[pick];
  player.vehicle = kind.code;
  player.fuel = 1;
  player.bombs = kind.bombs;
  // Altitude is height above the terrain, which Move adds to the ground.
  player.altitude = kind.flies ? rng_.Range(300, 1200) : 2.5;
}

void MatchSimulation::LeaveVehicle(PlayerState& player) {
  player.vehicle = -1;
  player.fuel = 0;
  player.bombs = 0;
  player.altitude = 1.8;
}

void MatchSimulation::ChooseGoal(PlayerState& player) {
  const int enemy = 1 - player.team;
  // The order decides ties: a carrier heads home. An attacker goes for the enemy base only while
  // the enemy flag is free. A defender roams within 2000 of its base. Everyone else, including
  // attackers while the flag is taken, picks anywhere in the area.
  if (player.hasFlag) {
    player.goalX = BaseX(player.team);
    player.goalZ = BaseZ();
  } else if (player.role == Role::kAttacker && flagHolder_[enemy] == -1) {
    player.goalX = BaseX(enemy);
    player.goalZ = BaseZ();
  } else if (player.role == Role::kDefender) {
    player.goalX = BaseX(player.team) + rng_.Range(-2000, 2000);
    player.goalZ = BaseZ() + rng_.Range(-2000, 2000);
  } else {
    player.goalX = rng_.Range(area_.minX, area_.maxX);
    player.goalZ = rng_.Range(area_.minZ, area_.maxZ);
  }
}

void MatchSimulation::Move(PlayerState& player, double dt) {
  const VehicleKind& kind = KindOf(player.vehicle);
  const double wanted = std::atan2(player.goalZ - player.z, player.goalX - player.x);
  // remainder wraps the difference into [-pi, pi], so the player turns the short way round.
  const double off = std::remainder(wanted - player.heading, 2 * std::numbers::pi);
  const double speed = kind.speed * rng_.Range(0.8, 1.0);
  // Fast vehicles turn faster, or they would circle round a goal for ever.
  const double maxTurn = std::max(kTurnRate, speed / kMaxTurnRadius) * dt;
  const double turn = std::clamp(off, -maxTurn, maxTurn) + rng_.Range(-0.05, 0.05);
  player.heading = std::remainder(player.heading + turn, 2 * std::numbers::pi);
  player.x = std::clamp(player.x + std::cos(player.heading) * speed * dt, area_.minX, area_.maxX);
  player.z = std::clamp(player.z + std::sin(player.heading) * speed * dt, area_.minZ, area_.maxZ);
  // Flyers drift up to 20 units per second, kept between 150 and 1500.
  if (kind.flies) {
    player.altitude = std::clamp(player.altitude + rng_.Range(-20, 20) * dt, 150.0, 1500.0);
  }
  const double ground = TerrainHeight(player.x, player.z);
  const double newHeight = ground + player.altitude;
  const double travelled = std::max(speed * dt, 1e-3);
  // Pitch is the climb angle of this substep against the previous height: rising 10 over 50 gives
  // about 0.197 rad.
  player.pitch = std::atan2(newHeight - player.height, travelled);
  player.height = newHeight;
}

void MatchSimulation::UseUp(PlayerState& player, double dt) {
  if (player.vehicle != -1) {
    player.fuel -= KindOf(player.vehicle).fuelPerSecond * dt;
    // When the fuel runs out the player is set on foot, and a flyer drops to 1.8 above the ground
    // on its next move.
    if (player.fuel <= 0) LeaveVehicle(player);
  }
  if (player.ammo > 0 && rng_.Chance(0.3 * dt)) player.ammo -= 1 + rng_.Below(10);
  player.ammo = std::max(player.ammo, 0);
  if (player.bombs > 0 && rng_.Chance(0.02 * dt)) --player.bombs;
}

void MatchSimulation::CheckFlags(PlayerState& player, std::vector<FlagEvent>& events) {
  const int enemy = 1 - player.team;
  // Stealing needs the enemy flag free and the player within 400 of the enemy base. else-if allows
  // at most one flag event per player and substep.
  if (!player.hasFlag && flagHolder_[enemy] == -1 &&
      Distance(player.x, player.z, BaseX(enemy), BaseZ()) < kFlagRadius) {
    player.hasFlag = true;
    flagHolder_[enemy] = player.id;
    events.push_back({FlagHappening::kStolen, player.team});
    ChooseGoal(player);
  } else if (player.hasFlag &&
             Distance(player.x, player.z, BaseX(player.team), BaseZ()) < kFlagRadius) {
    player.hasFlag = false;
    flagHolder_[enemy] = -1;
    events.push_back({FlagHappening::kCaptured, player.team});
    ChooseGoal(player);
  }
}

}  // namespace vhr::tools
