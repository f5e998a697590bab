/*
 * Keeps an index over the sample list that grows only as far as lookups need. Follow starts afresh
 * when the list's generation changes or the list is shorter than the index. Append adds one entry
 * to each per-sample array and links the sample to its player's previous sample. FirstNotBefore
 * and StopAfter extend the index until the answer is among the entries made, then binary-search
 * arrays that never decrease.
 */
#include "render/track_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "render/screen_mapping.h"

namespace vhr {

void TrackIndex::Follow(const SampleList& list) {
  // Positions are stored as uint32 with kNone reserved as a marker, so the count must stay below
  // it.
  if (list.Count() >= kNone) throw std::length_error("too many samples to index");
  // With the same generation and a list no shorter than the index, the existing entries still
  // hold; a shorter list forces a rebuild.
  if (list.Generation() == generation_ && list.Count() >= Size()) return;
  Reset();
  generation_ = list.Generation();
  // Address space only: the pages are written as the index reaches them.
  runningMax_.reserve(list.Count());
  changesUpTo_.reserve(list.Count());
  previousOfPlayer_.reserve(list.Count());
}

void TrackIndex::Update(const SampleList& list) {
  Follow(list);
  for (size_t i = Size(); i < list.Count(); ++i) Append(list[i]);
}

void TrackIndex::Reset() {
  runningMax_.clear();
  changesUpTo_.clear();
  previousOfPlayer_.clear();
  latestOfTabledId_.clear();
  latestOfOtherId_.clear();
}

// The function returns a reference, so Append can read the player's latest sample and overwrite it
// in one place.
uint32_t& TrackIndex::LatestOfPlayer(int32_t pid) {
  if (pid < 0 || pid >= kTabledIds) return latestOfOtherId_.try_emplace(pid, kNone).first->second;
  const auto slot = static_cast<size_t>(pid);
  // The table grows only up to the highest id seen, and new slots are filled with kNone.
  if (slot >= latestOfTabledId_.size()) latestOfTabledId_.resize(slot + 1, kNone);
  return latestOfTabledId_[slot];
}

void TrackIndex::Append(const gameeventtype& sample) {
  const auto position = static_cast<uint32_t>(Size());
  // Mapping NaN to +infinity keeps the running maximum ordered. lastTime_ stores the raw time, so
  // change counting still follows TimesDiffer.
  const float time = std::isnan(sample.time) ? std::numeric_limits<float>::infinity() : sample.time;
  if (position == 0) {
    runningMax_.push_back(time);
    changesUpTo_.push_back(0);
  } else {
    runningMax_.push_back(std::max(runningMax_.back(), time));
    // Times 1, 1, 2, NaN, 2 give counts 0, 0, 1, 1, 1, because NaN differs from nothing.
    changesUpTo_.push_back(changesUpTo_.back() + (TimesDiffer(lastTime_, sample.time) ? 1u : 0u));
  }
  lastTime_ = sample.time;
  uint32_t& latest = LatestOfPlayer(sample.pid);
  // The player's old latest sample becomes this sample's previous one before this sample replaces
  // it as the latest.
  previousOfPlayer_.push_back(latest);
  latest = position;
}

size_t TrackIndex::FirstNotBefore(const SampleList& list, float time) {
  Follow(list);
  // The running maximum never falls: once the latest entry reaches time,
  // the answer is among the entries made.
  while (Size() < list.Count() && (Size() == 0 || runningMax_.back() < time)) {
    Append(list[Size()]);
  }
  // The maximum never decreases, so the predicate is partitioned: maxima 1, 3, 3, 5 with time 3
  // give index 1.
  const auto found = std::partition_point(runningMax_.begin(), runningMax_.end(),
                                          [time](float max) { return max < time; });
  return static_cast<size_t>(found - runningMax_.begin());
}

size_t TrackIndex::StopAfter(const SampleList& list, size_t first, int64_t changes) {
  Follow(list);
  if (first >= list.Count()) return list.Count();
  while (Size() <= first) Append(list[Size()]);
  // The index must cover first before changesUpTo_[first] can be read.
  if (changes <= 0) return first + 1;
  // For example, changesUpTo_[first] = 4 and changes = 2 give target 6; the answer is the first
  // index after first whose count reaches 6.
  const uint64_t target = changesUpTo_[first] + static_cast<uint64_t>(changes);
  // The change count never falls either.
  while (Size() < list.Count() && changesUpTo_.back() < target) Append(list[Size()]);
  const auto found =
      std::partition_point(changesUpTo_.begin() + static_cast<ptrdiff_t>(first) + 1,
                           changesUpTo_.end(), [target](uint32_t count) { return count < target; });
  return static_cast<size_t>(found - changesUpTo_.begin());
}

}  // namespace vhr
