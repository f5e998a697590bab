// Reads the next blocks of a long file on a thread of its own while the
// parser takes the lines of the block before: the copy out of the system's
// file cache, about a tenth of a load, is then done on the other core, and
// the parser reads the blocks where the thread put them.
//
// The thread also finds the lines of each block it reads (LineIndexer), so
// that the parser's thread only takes them, in the time it would otherwise
// wait for the parser: when the parser waits for the block, the thread
// leaves the rest of its lines to the parser and hands the block over.
//
// The blocks lie in one allocation of large pages. Written page by page for
// the first time, a megabyte costs 256 page faults, which on some virtual
// machines take longer than copying it out of the file cache, and the
// parser waits for the first block.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "logimport/line_reader.h"
#include "platform/large_pages.h"

namespace vhr {

class ReadAheadByteSource : public ByteSource {
 public:
  // Reads source in blocks of blockSize, up to kBlocks - 1 ahead of the
  // reader. source must be one whose reads end (a regular file, bytes in
  // memory): a pipe whose writer stalls would keep the thread, and the
  // destructor, waiting.
  ReadAheadByteSource(ByteSource& source, size_t blockSize);
  // Waits for the block being read, if any.
  ~ReadAheadByteSource() override;
  ReadAheadByteSource(const ReadAheadByteSource&) = delete;
  ReadAheadByteSource& operator=(const ReadAheadByteSource&) = delete;

  size_t Read(char* buffer, size_t size) override;
  // The bytes in place, in the thread's block; they stay until the next
  // read.
  std::string_view ReadBlock(char* buffer, size_t size) override;
  // The source's error once the reads before it have been taken.
  std::string Error() const override;
  // The lines of the last bytes handed out, when they were a whole block.
  LineSpans LinesOfLastBlock() const override { return lastLines_; }

  // One block is parsed while the next is read and its lines found: the two
  // take less than the parse, so a block further ahead only costs memory
  // (four blocks of half the size loaded no quicker).
  static constexpr size_t kBlocks = 2;

 private:
  struct Block {
    char* bytes = nullptr;  // in memory_
    size_t size = 0;
    size_t taken = 0;
    bool last = false;                  // the source gave nothing more
    std::string error;                  // the source's error, when last
    std::unique_ptr<LineSpan[]> lines;  // LineIndexer::Capacity(blockSize) of them
    size_t lineCount = 0;
  };

  void Run();
  // The block the reader takes bytes from, once read; null at the end.
  Block* Current();
  // Gives the current block back to the thread.
  void Advance();
  void GiveBackHandedOut();

  ByteSource& source_;
  const size_t blockSize_;
  std::unique_ptr<char, LargePagesDeleter> memory_;
  Block blocks_[kBlocks];
  bool ready_[kBlocks] = {};  // read and not yet given back
  size_t current_ = 0;
  bool handedOut_ = false;  // the current block's last bytes were handed out in place
  bool stop_ = false;
  bool ended_ = false;  // the reader has met the last block
  std::string endError_;
  LineIndexer indexer_;                   // the thread's
  std::atomic<bool> readerWaits_{false};  // for the current block
  LineSpans lastLines_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
};

}  // namespace vhr
