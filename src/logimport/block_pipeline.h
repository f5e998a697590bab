// Reads a log from a source in parts cut after line ends, and reads the
// lines of each part (ParseBlock) on worker threads while the caller takes
// the parts, in order, to the parser. The source is read a block at a time,
// as the line reader reads it, and a few parts ahead of the caller at most,
// so memory does not grow with the log.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "logimport/line_reader.h"
#include "logimport/parsed_block.h"

namespace vhr {

// Where a block read after carry is cut: the part ends at, and the next
// part starts in the given state.
struct BlockCut {
  size_t at;
  LineReader::PartStart next;
};

// After the last line end; without one, where the state at the end is
// known all the same (inside a line longer than any kept, among blanks),
// else before the line that may yet end. What follows the cut is carried to
// the next part: less than a block.
BlockCut CutAfterLastLineEnd(std::string_view bytes, LineReader::PartStart start);

class BlockPipeline {
 public:
  // Parts read but not yet given back by the caller, at most.
  static constexpr size_t kPartsInFlight = 4;

  // One block read from the source, with what was left over of the block
  // before: cut after its last line end, the rest is carried on.
  struct Part {
    uint64_t offset = 0;      // input offset of the part's first byte
    uint64_t servedBefore = 0;  // bytes the source had served before this block's read
    LineReader::PartStart start = LineReader::PartStart::kLogStart;
    bool last = false;  // the read found the source exhausted: no block follows
    ParsedBlock parsed;

    std::string_view Bytes() const { return {buffer.get(), size}; }

   private:
    friend class BlockPipeline;
    std::unique_ptr<char[]> buffer;
    size_t size = 0;
    bool ready = false;
    std::exception_ptr failure;
  };

  // Reads the first block at once, on the caller's thread, so that a source
  // that cannot be read is known when this returns.
  explicit BlockPipeline(ByteSource& source, size_t workers = 2);
  // Stops the workers; a block being read is read to its end first.
  ~BlockPipeline();
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;

  // The next part in order, once its lines are read; the one after a last
  // part must not be asked for. Throws what reading its lines threw.
  Part& Next();
  // Gives the part back for a later block; its bytes are no longer valid.
  void Release(Part& part);

  // Why the first read failed, if it did: the source could not be opened.
  // Later failures are the source's own to tell once the pipeline is gone.
  const std::string& FirstReadError() const { return firstReadError_; }

 private:
  void Work();
  Part* ReadNextPart();
  void Fill(Part& part);
  void Parse(Part& part);
  Part& FreePart();

  ByteSource& source_;
  std::string firstReadError_;
  std::mutex readMutex_;  // one block read and cut at a time, in order
  // Held by the reading worker alone.
  std::string carry_;
  uint64_t offset_ = 0;
  uint64_t served_ = 0;
  LineReader::PartStart nextStart_ = LineReader::PartStart::kLogStart;

  std::mutex mutex_;  // everything below
  std::condition_variable room_;   // a part was given back, or the pipeline stops
  std::condition_variable ready_;  // a part's lines were read
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<Part*> free_;
  std::deque<Part*> order_;  // read, not yet taken by the caller
  size_t inFlight_ = 0;
  bool readingOver_ = false;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace vhr
