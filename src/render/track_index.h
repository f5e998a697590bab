// Per-load index over the samples, so a redraw costs what its time window
// holds wherever the window lies, yet draws exactly what a walk from the
// list head draws.
#pragma once

#include <cstdint>
#include <vector>

#include "data/event_list.h"

namespace vhr {

class TrackIndex {
 public:
  // Rebuilds when list differs from the one last indexed.
  void Update(const SampleList& list);

  // ... implementation-defined queries used by the track pass.

 private:
  uint64_t generation_ = UINT64_MAX;
  size_t count_ = 0;
};

}  // namespace vhr
