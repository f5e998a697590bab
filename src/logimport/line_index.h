// Where the lines of a block lie, found by the thread that reads the blocks
// ahead, so that the parser's own thread only takes them: splitting lines is
// a third of the parser's work on a log of short lines, and the reading
// thread has time to spare.
//
// A line is found as LineReader finds it: the bytes between lines are passed
// over, and the line runs to the next control character or DEL. Whether a
// block begins inside a line depends on the blocks before it, so the blocks
// of one input are indexed in order, with a LineIndexer of their own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vhr {

// One line of a block: its start in the block's top bits, its length (all
// of it, before any cut) in the low kLineLengthBits.
using LineSpan = uint32_t;
inline constexpr unsigned kLineLengthBits = 12;
inline constexpr size_t kMaxIndexedLength = (size_t{1} << kLineLengthBits) - 1;
inline constexpr size_t kMaxIndexedStart = (size_t{1} << (32 - kLineLengthBits)) - 1;

inline size_t LineStart(LineSpan span) {
  return span >> kLineLengthBits;
}
inline size_t LineLength(LineSpan span) {
  return span & kMaxIndexedLength;
}

// The lines of a block that start after the block's first line end, or
// from its start when it begins between lines, and end in it; up to the
// first line whose start or length does not fit a LineSpan, or that would
// pass the block's capacity, if any. The first block's first line is left
// out: the reader keeps its leading blanks.
class LineIndexer {
 public:
  // The most lines found in a block of blockSize bytes: all of those of 7
  // characters or more. In a block of shorter lines the rest is left to the
  // reader: such lines take the finding thread about as long as the parser,
  // which would then wait for it.
  static constexpr size_t Capacity(size_t blockSize) { return blockSize / 8 + 1; }

  // Writes the lines of block, the next of the input, to spans, which has
  // room for Capacity(block.size()); returns how many. Once hurry is set,
  // the rest of the block is left to the reader.
  size_t Index(std::string_view block, LineSpan* spans, const std::atomic<bool>* hurry = nullptr);

 private:
  bool inLine_ = true;  // the input's first line is not indexed
};

// The lines a source found for the block it gave last.
using LineSpans = std::span<const LineSpan>;

}  // namespace vhr
