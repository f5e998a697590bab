/*
 * Stores samples in chunks made on demand; Clear frees every chunk and starts a new generation.
 */
#include "data/event_list.h"

namespace vhr {

void SampleList::Append(const gameeventtype& sample) {
  if (size_ == chunks_.size() * kChunkSize) {
    chunks_.push_back(std::make_unique_for_overwrite<gameeventtype[]>(kChunkSize));
  }
  chunks_[size_ / kChunkSize][size_ % kChunkSize] = sample;
  ++size_;
}

void SampleList::Clear() {
  chunks_.clear();
  chunks_.shrink_to_fit();
  size_ = 0;
  ++generation_;
}

}  // namespace vhr
