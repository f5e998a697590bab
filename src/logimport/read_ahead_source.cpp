/*
 * Runs a ring of kBlocks blocks between a reading thread and the parser. Run fills each block the
 * parser has given back and finds its lines, and ReadBlock hands out slices of the current block
 * in place. ready_, guarded by mutex_ and signalled through changed_, says who owns a block: false
 * means the thread, true the reader. A block goes back to the thread only at the read after the
 * one that handed out its last bytes, so a returned view lasts until the next read.
 */
#include "logimport/read_ahead_source.h"

#include <algorithm>

namespace vhr {

ReadAheadByteSource::ReadAheadByteSource(ByteSource& source, size_t blockSize)
    : source_(source),
      blockSize_(blockSize),
      memory_(static_cast<char*>(AllocateLargePages(kBlocks * blockSize))) {
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks_[i].bytes = memory_.get() + i * blockSize;
    blocks_[i].lines = std::make_unique_for_overwrite<LineSpan[]>(LineIndexer::Capacity(blockSize));
  }
  // The thread starts last, once every block has its memory and its line array.
  thread_ = std::thread([this] { Run(); });
}

ReadAheadByteSource::~ReadAheadByteSource() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ReadAheadByteSource::Run() {
  for (size_t next = 0;; next = (next + 1) % kBlocks) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || !ready_[next]; });
      if (stop_) return;
    }
    // Only this thread touches a block that is not ready.
    Block& block = blocks_[next];
    block.size = source_.Read(block.bytes, blockSize_);
    block.lineCount = indexer_.Index({block.bytes, block.size}, block.lines.get(), &readerWaits_);
    block.taken = 0;
    // An empty read ends the log: the thread publishes it with the source's error and returns, so
    // no block after it is read.
    block.last = block.size == 0;
    if (block.last) block.error = source_.Error();
    {
      const std::lock_guard lock(mutex_);
      ready_[next] = true;
    }
    changed_.notify_all();
    if (block.last) return;
  }
}

ReadAheadByteSource::Block* ReadAheadByteSource::Current() {
  if (ended_) return nullptr;
  std::unique_lock lock(mutex_);
  if (!ready_[current_]) {
    readerWaits_.store(true, std::memory_order_relaxed);
    changed_.wait(lock, [&] { return ready_[current_]; });
    readerWaits_.store(false, std::memory_order_relaxed);
  }
  Block& block = blocks_[current_];
  if (!block.last) return &block;
  ended_ = true;
  endError_ = block.error;
  return nullptr;
}

void ReadAheadByteSource::Advance() {
  {
    const std::lock_guard lock(mutex_);
    ready_[current_] = false;
  }
  changed_.notify_all();
  current_ = (current_ + 1) % kBlocks;
}

void ReadAheadByteSource::GiveBackHandedOut() {
  if (!handedOut_) return;
  handedOut_ = false;
  Advance();
}

size_t ReadAheadByteSource::Read(char* buffer, size_t size) {
  return CopyInto(buffer, ReadBlock(buffer, size));
}

std::string_view ReadAheadByteSource::ReadBlock(char* /*buffer*/, size_t size) {
  GiveBackHandedOut();
  lastLines_ = {};
  Block* block = size == 0 ? nullptr : Current();
  if (block == nullptr) return {};
  const std::string_view bytes(block->bytes + block->taken,
                               std::min(size, block->size - block->taken));
  // The spans describe the whole block, so they are offered only when this slice is all of it:
  // nothing was taken before, and size covered it.
  const bool whole = bytes.size() == block->size;
  lastLines_ = whole ? LineSpans{block->lines.get(), block->lineCount} : LineSpans{};
  block->taken += bytes.size();
  handedOut_ = block->taken == block->size;  // given back at the next read
  return bytes;
}

std::string ReadAheadByteSource::Error() const {
  const std::lock_guard lock(mutex_);
  return endError_;
}

}  // namespace vhr
