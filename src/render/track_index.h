// Per-load index over the samples, so a redraw costs what its time window
// holds wherever the window lies, yet draws exactly what a walk from the
// list head draws. Twelve bytes per sample, built once per load and
// extended when samples are appended.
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

  // Brings the index up to date with list: extends it over appended
  // samples, rebuilds it after the list was cleared.
  void Update(const SampleList& list);

  size_t Size() const { return runningMax_.size(); }

  // The first sample whose time is not before time (a NaN time is never
  // before anything); Size() when there is none.
  size_t FirstNotBefore(float time) const;

  // The first sample after first at which `changes` changes of sample time
  // have been met since first; a count of 0 or less stops at the next
  // sample. Size() when the list ends before.
  size_t StopAfter(size_t first, int64_t changes) const;

  // The latest earlier sample of the same player id, kNone for a player's
  // first sample.
  uint32_t PreviousOfPlayer(size_t sample) const { return previousOfPlayer_[sample]; }

 private:
  void Reset();
  void Append(const gameeventtype& sample);

  // Prefix maximum of the times, NaN taken as +infinity because a NaN time
  // is drawn: the first sample not before a time is where this first
  // reaches it.
  std::vector<float, LargePageAllocator<float>> runningMax_;
  // Changes of sample time between consecutive samples up to each sample.
  std::vector<uint32_t, LargePageAllocator<uint32_t>> changesUpTo_;
  std::vector<uint32_t, LargePageAllocator<uint32_t>> previousOfPlayer_;
  std::unordered_map<int32_t, uint32_t> latestOfPlayer_;
  float lastTime_ = 0;  // of the latest indexed sample

  uint64_t generation_ = UINT64_MAX;
};

}  // namespace vhr
