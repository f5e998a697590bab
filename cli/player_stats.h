// Figures per player over one loaded log, for comparing players across
// matches: how long each was present, how far and how fast it moved, and
// how its time split between the flag, its feet and each vehicle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/sample_list.h"

namespace vhr::cli {

// Seconds spent in one vehicle (or "on foot"), by its name as a label shows
// it without trailing blanks.
struct VehicleTime {
  std::string name;
  double seconds = 0;
};

inline constexpr const char* kOnFootName = "on foot";

// Times and positions are the stored floats widened to double. A pair is two
// consecutive samples a, b of the player in list order; it counts when the
// time, x and z of both are finite and 0 <= b.time - a.time <= the gap.
struct PlayerStats {
  int32_t id = 0;
  uint64_t samples = 0;
  double firstTime = 0;  // of the first sample in list order
  double lastTime = 0;   // of the last sample in list order
  int32_t lowestHealth = 0;
  bool blueTeam = false;  // of the last sample
  double activeTime = 0;  // sum of dt over counted pairs
  double distance = 0;    // sum of hypot(dx, dz) over counted pairs
  double topSpeed = 0;    // largest distance / dt over counted pairs with dt > 0
  double flagTime = 0;    // dt of the pairs whose a carries the flag
  double onFootTime = 0;
  double inVehicleTime = 0;
  std::vector<VehicleTime> timeByVehicle;  // by name, in byte order of the names
};

// One pass over the samples; one entry per player id that has samples, ids
// increasing. gap is in seconds: a longer step between two samples is an
// absence, not movement.
std::vector<PlayerStats> ComputePlayerStats(const SampleList& samples, double gap);

}  // namespace vhr::cli
