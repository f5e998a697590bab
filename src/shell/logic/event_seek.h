// Where the time slider goes for a line of the event log: the time of the
// first sample taken after the line was written.
#pragma once

#include <cstdint>
#include <optional>

#include "data/replay_store.h"

namespace vhr {

// For the event log's line at lineIndex: trunc of the time of the first
// sample whose eventCount is at least the line's number. Nothing for a
// line that is no numbered event line, or when no sample follows it.
std::optional<int32_t> EventLineTime(const ReplayStore& store, int lineIndex);

}  // namespace vhr
