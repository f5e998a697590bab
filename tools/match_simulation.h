// The match behind a generated log: players who join, ride vehicles, steer
// smoothly over the level's map area, take hits, die and respawn, and raid
// the other team's flag. Knows nothing of the log's text.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vhr::tools {

// The standard engines give the same numbers everywhere; the standard
// distributions do not, so the generator draws through this instead.
class Rng {
 public:
  explicit Rng(uint64_t seed) : engine_(seed) {}
  double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Below(int count) { return static_cast<int>(Uniform() * count); }
  bool Chance(double probability) { return Uniform() < probability; }

 private:
  std::mt19937_64 engine_;
};

constexpr int kRedTeam = 0;
constexpr int kBlueTeam = 1;

enum class Role { kAttacker, kDefender, kRoamer };

struct PlayerState {
  int id = 0;
  int team = kRedTeam;
  double joinTime = 0;
  Role role = Role::kRoamer;
  double x = 0;
  double z = 0;
  double height = 0;
  double altitude = 0;  // above the ground, for aircraft
  double heading = 0;   // radians; 0 points along +x, pi/2 along +z
  double pitch = 0;
  double goalX = 0;
  double goalZ = 0;
  int vehicle = -1;  // vehicle code, -1 on foot
  double fuel = 0;
  double armour = 1;
  double health = 100;
  int ammo = 0;
  int bombs = 0;
  int gas = 0;
  bool hasFlag = false;
  double deadUntil = -1;  // dead while the clock is before this
};

enum class FlagHappening { kStolen, kCaptured, kReturned };

// Told from the carrier's side: team is the team that stole, captured, or
// lost the other team's flag (which then goes back to its base).
struct FlagEvent {
  FlagHappening what;
  int carrierTeam;
};

struct Area {
  double minX, maxX, minZ, maxZ;
};

// The playable area of a level: the part of the world its map shows.
Area LevelArea(int level);

class MatchSimulation {
 public:
  MatchSimulation(int players, int level, double startTime, Rng& rng);

  // Moves the clock on to now, appending the flag happenings on the way.
  void Step(double now, std::vector<FlagEvent>& events);

  const std::vector<PlayerState>& Players() const { return players_; }
  bool HasJoined(const PlayerState& player) const { return now_ >= player.joinTime; }
  bool IsDead(const PlayerState& player) const { return now_ < player.deadUntil; }

 private:
  void SubStep(PlayerState& player, double dt, std::vector<FlagEvent>& events);
  void TakeHits(PlayerState& player, double dt, std::vector<FlagEvent>& events);
  void Die(PlayerState& player, std::vector<FlagEvent>& events);
  void Respawn(PlayerState& player);
  void Move(PlayerState& player, double dt);
  void UseUp(PlayerState& player, double dt);
  void CheckFlags(PlayerState& player, std::vector<FlagEvent>& events);
  void ChooseGoal(PlayerState& player);
  void ChooseVehicle(PlayerState& player);
  void LeaveVehicle(PlayerState& player);
  double BaseX(int team) const;
  double BaseZ() const { return (area_.minZ + area_.maxZ) / 2; }

  Rng& rng_;
  Area area_;
  double now_;
  std::vector<PlayerState> players_;
  int flagHolder_[2] = {-1, -1};  // by the flag's team
};

// Ground height under a world position.
double TerrainHeight(double x, double z);

}  // namespace vhr::tools
