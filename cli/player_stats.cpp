/*
 * Reduces a sample list to per-player figures in one pass. ComputePlayerStats routes each sample
 * to a PlayerAccumulator keyed by its pid. Each accumulator keeps a pointer to that player's
 * previous sample, so every new sample closes a pair with it. AddPair drops pairs whose place or
 * time is not finite or whose step exceeds the gap, then books dt and distance to the totals and
 * to a short per-vehicle list keyed by name pointer. Finish is called once on an rvalue
 * accumulator after its last Add, and turns that list into trimmed entries sorted by name.
 */
#include "cli/player_stats.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/reference_tables.h"

namespace vhr::cli {
namespace {

// The vehicle a pair's time is booked to, by the name pointer the table
// gives: every code the table does not list shares "Unk".
const char* VehicleKey(int32_t vehicle) {
  return vehicle == -1 ? kOnFootName : VehicleName(vehicle);
}

std::string WithoutTrailingBlanks(const char* name) {
  std::string text(name);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool PlaceAndTimeFinite(const gameeventtype& s) {
  return std::isfinite(s.time) && std::isfinite(s.x) && std::isfinite(s.z);
}

class PlayerAccumulator {
 public:
  void Add(const gameeventtype& sample, double gap) {
    if (previous_ == nullptr) {
      stats_.firstTime = sample.time;
      stats_.lowestHealth = sample.health;
    } else {
      AddPair(*previous_, sample, gap);
    }
    ++stats_.samples;
    stats_.lastTime = sample.time;
    stats_.lowestHealth = std::min(stats_.lowestHealth, sample.health);
    stats_.blueTeam = sample.IsBlueTeam();
    previous_ = &sample;
  }

  PlayerStats Finish(int32_t id) && {
    stats_.id = id;
    for (const auto& [key, seconds] : vehicleSeconds_) {
      stats_.timeByVehicle.push_back({WithoutTrailingBlanks(key), seconds});
    }
    // The names are compared after trimming, so the entries end up in byte order of the text that
    // is printed.
    std::sort(stats_.timeByVehicle.begin(), stats_.timeByVehicle.end(),
              [](const VehicleTime& a, const VehicleTime& b) { return a.name < b.name; });
    return std::move(stats_);
  }

 private:
  void AddPair(const gameeventtype& a, const gameeventtype& b, double gap) {
    if (!PlaceAndTimeFinite(a) || !PlaceAndTimeFinite(b)) return;
    const double dt = static_cast<double>(b.time) - static_cast<double>(a.time);
    // Example with gap 5: times 10 then 12 give dt 2 and count, while 10 then 16 give dt 6 and are
    // skipped as an absence; a step back in time is skipped too.
    if (dt < 0 || dt > gap) return;
    const double d = std::hypot(static_cast<double>(b.x) - static_cast<double>(a.x),
                                static_cast<double>(b.z) - static_cast<double>(a.z));
    stats_.activeTime += dt;
    stats_.distance += d;
    if (dt > 0) stats_.topSpeed = std::max(stats_.topSpeed, d / dt);
    if (a.HasTheFlag()) stats_.flagTime += dt;
    (a.vehicle == -1 ? stats_.onFootTime : stats_.inVehicleTime) += dt;
    BookVehicleTime(VehicleKey(a.vehicle), dt);
  }

  // A player uses a handful of vehicles, so a short list beats a map.
  void BookVehicleTime(const char* key, double dt) {
    for (auto& [bookedKey, seconds] : vehicleSeconds_) {
      // Compares pointers, not text, so every code that VehicleKey maps to the same name pointer
      // shares one entry.
      if (bookedKey == key) {
        seconds += dt;
        return;
      }
    }
    vehicleSeconds_.emplace_back(key, dt);
  }

  PlayerStats stats_;
  const gameeventtype* previous_ = nullptr;  // stays put: the list never moves a sample
  std::vector<std::pair<const char*, double>> vehicleSeconds_;
};

}  // namespace

std::vector<PlayerStats> ComputePlayerStats(const SampleList& samples, double gap) {
  std::map<int32_t, PlayerAccumulator> players;
  for (size_t i = 0; i < samples.Count(); ++i) {
    const gameeventtype& sample = samples[i];
    players[sample.pid].Add(sample, gap);
  }
  std::vector<PlayerStats> stats;
  stats.reserve(players.size());
  for (auto& [id, player] : players) stats.push_back(std::move(player).Finish(id));
  return stats;
}

}  // namespace vhr::cli
