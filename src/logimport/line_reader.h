// Splits a game log into lines the way the game's own reader does: a line is
// a run of printable characters; control characters end it and, together
// with the blanks after them, lie between lines. The input is streamed in
// blocks, so memory does not grow with the size of the log.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "logimport/line_index.h"

namespace vhr {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills up to size bytes of buffer; 0 means the input is exhausted or
  // could not be read further.
  virtual size_t Read(char* buffer, size_t size) = 0;
  // The next bytes, up to size, as Read gives them, either in buffer or in
  // memory of the source's own that stays as it is until the next call.
  virtual std::string_view ReadBlock(char* buffer, size_t size) {
    return {buffer, Read(buffer, size)};
  }
  // Why reading stopped, when it stopped on a failure; empty otherwise.
  virtual std::string Error() const { return {}; }
  // The lines of the bytes the last ReadBlock gave, when the source found
  // them as it read them (see LineIndexer); empty otherwise.
  virtual LineSpans LinesOfLastBlock() const { return {}; }

 protected:
  // Read for a source whose ReadBlock is its own: the block, into buffer.
  static size_t CopyInto(char* buffer, std::string_view block) {
    if (!block.empty() && block.data() != buffer) block.copy(buffer, block.size());
    return block.size();
  }
};

class LineReader {
 public:
  // Longer lines keep their first 399 characters; the rest is dropped.
  static constexpr size_t kMaxLineLength = 399;
  static constexpr size_t kBlockSize = size_t{1} << 20;

  // Reads the bytes in place; they must outlive the reader.
  explicit LineReader(std::string_view bytes);
  explicit LineReader(ByteSource& source);

  // The next line; false when the input holds no further line. The text
  // stays valid until the next read.
  bool NextLine(std::string_view& line) {
    return (started_ && (NextIndexedLine(line) || NextLineInWindow(line))) || NextLineSlowly(line);
  }

  // Reads the next line as a continuation of the line being handled, cut at
  // maxLength; empty when the input is exhausted.
  std::string_view NextContinuation(size_t maxLength);

  uint64_t BytesConsumed() const { return blockOffset_ + static_cast<uint64_t>(cur_ - begin_); }

 private:
  // The next of the lines the source found in the block. The reader's own
  // way takes the lines the index leaves out (the first, one that runs on
  // from the block before, a continuation): the index skips those.
  bool NextIndexedLine(std::string_view& line) {
    for (; nextSpan_ != spansEnd_; ++nextSpan_) {
      const char* start = begin_ + LineStart(*nextSpan_);
      if (start < cur_) continue;
      const size_t length = LineLength(*nextSpan_++);
      cur_ = start + length;
      line = {start, std::min(length, kMaxLineLength)};
      return true;
    }
    return false;
  }
  // A line that lies in the window with the bytes before it, as nearly all
  // do: a few bit operations on the classes found for the whole window.
  bool NextLineInWindow(std::string_view& line) {
    if (cur_ >= windowEnd_) return false;
    const auto offset = static_cast<unsigned>(cur_ - windowBegin_);
    const uint64_t starts = ~windowBetweenLines_ >> offset;
    if (starts == 0) return false;
    const unsigned start = offset + static_cast<unsigned>(std::countr_zero(starts));
    const uint64_t ends = windowLineEnds_ >> start;
    if (ends == 0) return false;
    const unsigned stop = start + static_cast<unsigned>(std::countr_zero(ends));
    line = {windowBegin_ + start, stop - start};  // shorter than any cut
    cur_ = windowBegin_ + stop;
    return true;
  }
  bool NextLineSlowly(std::string_view& line) {
    return (started_ && NextLineInBlock(line)) || NextLineAnywhere(line);
  }
  bool NextLineInBlock(std::string_view& line);
  bool NextLineInFreshWindow(std::string_view& line);
  void ClassifyWindow(const char* p);
  bool NextLineAnywhere(std::string_view& line);
  bool Refill();
  void UseLinesOfBlock(LineSpans spans);
  bool SkipBetweenLines();
  std::string_view ReadRun(size_t maxLength);
  std::string_view ReadRunAcrossBlocks(const char* start, size_t maxLength);

  ByteSource* source_ = nullptr;
  std::unique_ptr<char[]> block_;
  const char* begin_ = nullptr;  // start of the bytes at hand
  const char* cur_ = nullptr;
  const char* end_ = nullptr;
  uint64_t blockOffset_ = 0;  // input offset of begin_
  bool started_ = false;
  std::string carry_;  // a line that straddles two blocks
  // The lines the source found in the block, from the next one on.
  const LineSpan* nextSpan_ = nullptr;
  const LineSpan* spansEnd_ = nullptr;
  // Where lines end and what lies between lines, one bit per byte of the
  // 64 from windowBegin_: classified once for the several lines there.
  const char* windowBegin_ = nullptr;
  const char* windowEnd_ = nullptr;
  uint64_t windowLineEnds_ = 0;
  uint64_t windowBetweenLines_ = 0;
};

}  // namespace vhr
