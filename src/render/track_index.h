// Per-load index over the samples, so a redraw costs what its time window
// holds wherever the window lies, yet draws exactly what a walk from the
// list head draws. Twelve bytes per indexed sample. It is built as far as
// the lookups need and no further: the first picture of a long log, drawn
// at its start, indexes a few samples instead of all of them, and a later
// window further on indexes the samples up to it. Every entry is the same
// whenever it is made, so the walk is the same however far the index goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/sample_list.h"
#include "platform/large_pages.h"

namespace vhr {

class TrackIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Indexes every sample of list (Show All visits them all).
  void Update(const SampleList& list);

  // The samples indexed so far, from the head of the list.
  size_t Size() const { return runningMax_.size(); }

  // The first sample of list whose time is not before time (a NaN time is
  // never before anything); list.Count() when there is none.
  size_t FirstNotBefore(const SampleList& list, float time);

  // The first sample of list after first at which `changes` changes of
  // sample time have been met since first; a count of 0 or less stops at
  // the next sample. list.Count() when the list ends before. first must
  // come from FirstNotBefore on the same list.
  size_t StopAfter(const SampleList& list, size_t first, int64_t changes);

  // The latest earlier sample of the same player id, kNone for a player's
  // first sample; for a sample already indexed (below Size()).
  uint32_t PreviousOfPlayer(size_t sample) const { return previousOfPlayer_[sample]; }

 private:
  // Starts afresh when list is not the list indexed so far (a new load, a
  // cleared list); samples appended since are indexed when asked for.
  void Follow(const SampleList& list);
  void Reset();
  void Append(const gameeventtype& sample);
  uint32_t& LatestOfPlayer(int32_t pid);

  // Prefix maximum of the times, NaN taken as +infinity because a NaN time
  // is drawn: the first sample not before a time is where this first
  // reaches it.
  std::vector<float, LargePageAllocator<float>> runningMax_;
  // Changes of sample time between consecutive samples up to each sample.
  std::vector<uint32_t, LargePageAllocator<uint32_t>> changesUpTo_;
  std::vector<uint32_t, LargePageAllocator<uint32_t>> previousOfPlayer_;
  // The latest sample of each player: in a table by id for the small ids
  // that logs give their players (a hash lookup per sample was most of the
  // cost of indexing), in a map for any other id.
  static constexpr int32_t kTabledIds = 4096;
  std::vector<uint32_t> latestOfTabledId_;
  std::unordered_map<int32_t, uint32_t> latestOfOtherId_;
  float lastTime_ = 0;  // of the latest indexed sample

  uint64_t generation_ = UINT64_MAX;
};

}  // namespace vhr
