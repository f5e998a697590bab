/*
 * The default player names, and the copy of a store's fields other than its samples.
 */
#include "data/replay_store.h"

namespace vhr {

std::array<std::string, kPlayerSlots> DefaultPlayerNames() {
  std::array<std::string, kPlayerSlots> names;
  // Each index picks its hex digit from the literal, so slot 10 becomes "PA".
  for (int i = 0; i < kPlayerSlots; ++i) names[i] = std::string("P") + "0123456789ABCDEF"[i];
  return names;
}

void CopyAllButSamples(const ReplayStore& from, ReplayStore& to) {
  to.PlayerNames = from.PlayerNames;
  to.LevelNo = from.LevelNo;
  to.MapIndex = from.MapIndex;
  to.EventLinePositions = from.EventLinePositions;
}

}  // namespace vhr
