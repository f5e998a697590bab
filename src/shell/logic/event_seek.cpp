#include "shell/logic/event_seek.h"

#include <algorithm>

#include "platform/truncate.h"

namespace vhr {
namespace {

// The number of the event line at lineIndex; the load records the lines'
// places in increasing order.
std::optional<int32_t> EventLineNumber(const std::vector<int32_t>& positions, int lineIndex) {
  const auto found = std::lower_bound(positions.begin(), positions.end(), lineIndex);
  if (found == positions.end() || *found != lineIndex) return std::nullopt;
  return static_cast<int32_t>(found - positions.begin()) + 1;
}

}  // namespace

std::optional<int32_t> EventLineTime(const ReplayStore& store, int lineIndex) {
  const std::optional<int32_t> number = EventLineNumber(store.EventLinePositions, lineIndex);
  if (!number) return std::nullopt;
  const SampleList& samples = store.EventList;
  for (size_t i = 0; i < samples.Count(); ++i) {
    if (samples[i].eventCount >= *number) return TruncToInt(samples[i].time);
  }
  return std::nullopt;
}

}  // namespace vhr
