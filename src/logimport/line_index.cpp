#include "logimport/line_index.h"

#include <bit>
#include <cstring>

#include "logimport/line_bytes.h"

namespace vhr {
namespace {

constexpr size_t kWordBytes = 64;
constexpr size_t kUnknown = ~size_t{0};

// The classes of the last bytes of a block, fewer than 64: the bytes past
// them neither end a line nor begin one.
ByteClasses ClassifyTail(std::string_view tail) {
  char word[kWordBytes];
  std::memset(word, ' ', sizeof word);
  std::memcpy(word, tail.data(), tail.size());
  return ClassifySixtyFour(word);
}

// Whether the input is inside a line after block, when it was (inLine) or
// was not before block[first]: only the last byte that is not a blank tells.
bool EndsInLine(std::string_view block, size_t first, bool inLine) {
  const size_t last = block.find_last_not_of(' ');
  if (last == std::string_view::npos || last < first) return inLine;
  return IsLineChar(block[last]);
}

}  // namespace

size_t LineIndexer::Index(std::string_view block, LineSpan* spans, const std::atomic<bool>* hurry) {
  const size_t capacity = Capacity(block.size());
  size_t count = 0;
  size_t start = kUnknown;  // of the line being read, once one begins in the block
  for (size_t at = 0; at < block.size(); at += kWordBytes) {
    if (hurry != nullptr && hurry->load(std::memory_order_relaxed)) {
      inLine_ = EndsInLine(block, at, inLine_);
      return count;
    }
    const size_t left = block.size() - at;
    const ByteClasses classes =
        left >= kWordBytes ? ClassifySixtyFour(block.data() + at) : ClassifyTail(block.substr(at));
    // A byte that ends a line lies between lines and a line's first byte
    // does not, so each search may start at the byte the last one found.
    unsigned bit = 0;
    for (;;) {
      const uint64_t from = ~uint64_t{0} << bit;
      if (inLine_) {
        const uint64_t ends = classes.lineEnds & from;
        if (ends == 0) break;
        bit = static_cast<unsigned>(std::countr_zero(ends));
        inLine_ = false;
        if (start == kUnknown) continue;
        const size_t end = at + bit;
        const size_t length = end - start;
        // The rest of the block is left to the reader.
        if (count == capacity || length > kMaxIndexedLength || start > kMaxIndexedStart) {
          inLine_ = EndsInLine(block, end + 1, false);
          return count;
        }
        spans[count++] = static_cast<LineSpan>(start << kLineLengthBits | length);
      } else {
        const uint64_t starts = ~classes.betweenLines & from;
        if (starts == 0) break;
        bit = static_cast<unsigned>(std::countr_zero(starts));
        inLine_ = true;
        start = at + bit;
      }
    }
  }
  return count;
}

}  // namespace vhr
