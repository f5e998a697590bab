// What one loaded game log leaves behind for drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/sample_list.h"

namespace vhr {

constexpr int kPlayerSlots = 16;

std::array<std::string, kPlayerSlots> DefaultPlayerNames();  // "P0".."PF"

struct ReplayStore {
  SampleList EventList;
  std::array<std::string, kPlayerSlots> PlayerNames = DefaultPlayerNames();
  int32_t LevelNo = -1;
  int32_t MapIndex = -1;
  // Index in the event log of numbered event line n (n from 1) at
  // EventLinePositions[n - 1], recorded by the load.
  std::vector<int32_t> EventLinePositions;
};

// Gives every field of to but its samples the value it has in from: a load
// on a copy of the store starts from, and hands back, all that it keeps
// beside the samples. A field added above belongs here too.
void CopyAllButSamples(const ReplayStore& from, ReplayStore& to);

}  // namespace vhr
