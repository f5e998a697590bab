#include "render/track_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "render/screen_mapping.h"

namespace vhr {

void TrackIndex::Update(const SampleList& list) {
  if (list.Generation() != generation_ || list.Count() < Size()) {
    Reset();
    generation_ = list.Generation();
    runningMax_.reserve(list.Count());
    changesUpTo_.reserve(list.Count());
    previousOfPlayer_.reserve(list.Count());
  }
  if (list.Count() >= kNone) throw std::length_error("too many samples to index");
  for (size_t i = Size(); i < list.Count(); ++i) Append(list[i]);
}

void TrackIndex::Reset() {
  runningMax_.clear();
  changesUpTo_.clear();
  previousOfPlayer_.clear();
  latestOfPlayer_.clear();
}

void TrackIndex::Append(const gameeventtype& sample) {
  const auto position = static_cast<uint32_t>(Size());
  const float time = std::isnan(sample.time) ? std::numeric_limits<float>::infinity() : sample.time;
  if (position == 0) {
    runningMax_.push_back(time);
    changesUpTo_.push_back(0);
  } else {
    runningMax_.push_back(std::max(runningMax_.back(), time));
    changesUpTo_.push_back(changesUpTo_.back() + (TimesDiffer(lastTime_, sample.time) ? 1u : 0u));
  }
  lastTime_ = sample.time;
  auto [latest, isFirst] = latestOfPlayer_.try_emplace(sample.pid, position);
  previousOfPlayer_.push_back(isFirst ? kNone : latest->second);
  latest->second = position;
}

size_t TrackIndex::FirstNotBefore(float time) const {
  const auto found = std::partition_point(runningMax_.begin(), runningMax_.end(),
                                          [time](float max) { return max < time; });
  return static_cast<size_t>(found - runningMax_.begin());
}

size_t TrackIndex::StopAfter(size_t first, int64_t changes) const {
  if (first >= Size()) return Size();
  if (changes <= 0) return first + 1;
  const uint64_t target = changesUpTo_[first] + static_cast<uint64_t>(changes);
  const auto found =
      std::partition_point(changesUpTo_.begin() + static_cast<ptrdiff_t>(first) + 1,
                           changesUpTo_.end(), [target](uint32_t count) { return count < target; });
  return static_cast<size_t>(found - changesUpTo_.begin());
}

}  // namespace vhr
