/*
 * Appends into chunks taken from the prefetcher or allocated here, and empties, swaps or trims
 * them.
 */
#include "data/sample_list.h"

#include <memory>
#include <utility>

namespace vhr {

void SampleList::Append(const gameeventtype& sample) {
  if (size_ == chunks_.size() * kChunkSize) {
    void* memory = prefetcher_ != nullptr ? prefetcher_->Take() : AllocateChunk();
    std::unique_ptr<gameeventtype[], ChunkDeleter> chunk(static_cast<gameeventtype*>(memory));
    chunks_.push_back(std::move(chunk));
  }
  // The chunk's memory is raw, so the sample is constructed in place rather than assigned.
  std::construct_at(&chunks_[size_ / kChunkSize][size_ % kChunkSize], sample);
  ++size_;
}

void SampleList::Clear() {
  size_ = 0;
  ++generation_;
}

void SampleList::ReplaceWith(SampleList&& other) {
  if (&other == this) return;
  chunks_ = std::move(other.chunks_);
  size_ = std::exchange(other.size_, 0);
  other.chunks_.clear();
  ++other.generation_;
  ++generation_;
}

void SampleList::ReleaseSpare() {
  // Rounds up: with kChunkSize + 1 samples two chunks stay, and with none every chunk goes.
  chunks_.resize((size_ + kChunkSize - 1) / kChunkSize);
  if (chunks_.empty()) chunks_.shrink_to_fit();
}

}  // namespace vhr
