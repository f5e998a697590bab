// The samples of the loaded log in file order. Stored in fixed-size chunks:
// appending never moves what is stored, and memory grows with the samples
// kept, without the doubling spikes of one contiguous array. A chunk is left
// uninitialised until samples are appended to it, so its pages are touched
// once, by the samples themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/chunk_memory.h"
#include "data/chunk_prefetcher.h"
#include "data/gameeventtype.h"

namespace vhr {

class SampleList {
 public:
  // As many samples as fill one chunk of memory.
  static constexpr size_t kChunkSize = kChunkBytes / sizeof(gameeventtype);

  void Append(const gameeventtype& sample);
  // Empties the list but keeps its chunks for the samples appended next: a
  // new load then writes over pages already in place instead of faulting in
  // and clearing fresh ones. ReleaseSpare gives back what they do not fill.
  void Clear();
  // Takes other's samples and chunks in place of its own, without copying
  // them; a new generation, as after a Clear and the appends.
  void ReplaceWith(SampleList&& other);
  // Frees the chunks that hold no sample.
  void ReleaseSpare();
  // Takes new chunks from prefetcher while it is set (null: makes them).
  void SetPrefetcher(ChunkPrefetcher* prefetcher) { prefetcher_ = prefetcher; }
  size_t Count() const { return size_; }
  // How many samples the chunks in place hold, spare ones included.
  size_t Capacity() const { return chunks_.size() * kChunkSize; }
  bool Empty() const { return size_ == 0; }

  const gameeventtype& operator[](size_t index) const {
    return chunks_[index / kChunkSize][index % kChunkSize];
  }
  const gameeventtype& First() const { return (*this)[0]; }
  const gameeventtype& Last() const { return (*this)[size_ - 1]; }

  // Changes whenever the list is cleared, so caches built over one load can
  // tell they are stale together with Count().
  uint64_t Generation() const { return generation_; }

 private:
  struct ChunkDeleter {
    void operator()(gameeventtype* chunk) const noexcept { FreeChunk(chunk); }
  };
  std::vector<std::unique_ptr<gameeventtype[], ChunkDeleter>> chunks_;
  size_t size_ = 0;
  uint64_t generation_ = 0;
  ChunkPrefetcher* prefetcher_ = nullptr;
};

}  // namespace vhr
