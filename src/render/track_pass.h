// The track pass: which samples of the list a redraw visits and draws. Two
// walks with one result: the indexed walk that redraws use, and the walk
// from the list head that it must match (kept for tests and benchmarks).
#pragma once

#include <cstddef>

#include "data/sample_list.h"
#include "render/track_index.h"
#include "render/track_painter.h"

namespace vhr {

enum class TrackWalk {
  kIndexed,   // what redraws use
  kFromHead,  // the plain walk the index must match
};

struct TrackPassResult {
  bool visitedAny = false;  // false only for an empty list
  size_t lastVisited = 0;   // the last sample visited: where the marker pass starts
  float endTime = 0;        // the window's end: the stop sample's time, else lastVisited's
};

// index is extended over list as far as the pass reaches.
TrackPassResult RunTrackPass(const SampleList& list, TrackIndex& index,
                             const TrackPassSettings& settings, TrackPainter& painter);

TrackPassResult RunTrackPassFromHead(const SampleList& list, const TrackPassSettings& settings,
                                     TrackPainter& painter);

}  // namespace vhr
