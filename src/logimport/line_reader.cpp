#include "logimport/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "logimport/line_bytes.h"

namespace vhr {
namespace {

// First byte at or after p that ends a line, or end.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    const unsigned ends = LineEndsOfSixteen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (ends != 0) return p + std::countr_zero(ends);
    p += 16;
  }
#endif
  while (p != end && IsLineChar(*p)) ++p;
  return p;
}

}  // namespace

LineReader::LineReader(std::string_view bytes)
    : begin_(bytes.data()),
      cur_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      windowBegin_(bytes.data()),
      windowEnd_(bytes.data()) {}

LineReader::LineReader(ByteSource& source)
    : source_(&source), block_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {
  begin_ = cur_ = end_ = block_.get();
  Refill();
}

bool LineReader::Refill() {
  if (source_ == nullptr) return false;
  blockOffset_ += static_cast<uint64_t>(end_ - begin_);
  const std::string_view block = source_->ReadBlock(block_.get(), kBlockSize);
  begin_ = cur_ = block.data();
  end_ = begin_ + block.size();
  windowBegin_ = windowEnd_ = begin_;  // the old block's classes are stale
  UseLinesOfBlock(block.empty() ? LineSpans{} : source_->LinesOfLastBlock());
  return !block.empty();
}

void LineReader::UseLinesOfBlock(LineSpans spans) {
  // Spans that would reach past the block are not the block's: read it the
  // reader's own way.
  const bool inBlock = spans.empty() || LineStart(spans.back()) + LineLength(spans.back()) <
                                            static_cast<size_t>(end_ - begin_);
  if (!inBlock) spans = {};
  nextSpan_ = spans.data();
  spansEnd_ = spans.data() + spans.size();
}

bool LineReader::SkipBetweenLines() {
  for (;;) {
    while (cur_ != end_ && IsBetweenLines(*cur_)) ++cur_;
    if (cur_ != end_) return true;
    if (!Refill()) return false;
  }
}

std::string_view LineReader::ReadRun(size_t maxLength) {
  const char* start = cur_;
  cur_ = FindLineEnd(cur_, end_);
  if (cur_ == end_ && source_ != nullptr) return ReadRunAcrossBlocks(start, maxLength);
  return {start, std::min(static_cast<size_t>(cur_ - start), maxLength)};
}

std::string_view LineReader::ReadRunAcrossBlocks(const char* start, size_t maxLength) {
  carry_.assign(start, std::min(static_cast<size_t>(cur_ - start), maxLength));
  while (Refill()) {
    const char* piece = cur_;
    cur_ = FindLineEnd(cur_, end_);
    const size_t room = maxLength - carry_.size();
    carry_.append(piece, std::min(static_cast<size_t>(cur_ - piece), room));
    if (cur_ != end_) break;
  }
  return carry_;
}

constexpr ptrdiff_t kWindowBytes = 64;

void LineReader::ClassifyWindow(const char* p) {
  const ByteClasses classes = ClassifySixtyFour(p);
  windowBegin_ = p;
  windowEnd_ = p + kWindowBytes;
  windowLineEnds_ = classes.lineEnds;
  windowBetweenLines_ = classes.betweenLines;
}

// The window moved on to the next line's start, when the line or its start
// lies past the window: then a line of fewer than 64 characters, as nearly
// all are, lies in it. Only bytes between lines are passed over.
bool LineReader::NextLineInFreshWindow(std::string_view& line) {
  const char* from = cur_;
  if (from < windowEnd_) {
    const auto offset = static_cast<unsigned>(from - windowBegin_);
    const uint64_t starts = ~windowBetweenLines_ >> offset;
    from = starts == 0 ? windowEnd_ : from + std::countr_zero(starts);
  }
  if (end_ - from < kWindowBytes) return false;
  cur_ = from;
  ClassifyWindow(from);
  return NextLineInWindow(line);
}

// The common case in one go: the bytes between two lines, then a line that
// ends inside the block. A line never starts with a byte that lies between
// lines, so it is not empty.
bool LineReader::NextLineInBlock(std::string_view& line) {
  if (NextLineInFreshWindow(line)) return true;
  const char* p = cur_;
  const char* const end = end_;
  while (p != end && IsBetweenLines(*p)) ++p;
  const char* lineEnd = FindLineEnd(p, end);
  if (lineEnd == end) return false;
  cur_ = lineEnd;
  line = {p, std::min(static_cast<size_t>(lineEnd - p), kMaxLineLength)};
  return true;
}

bool LineReader::NextLineAnywhere(std::string_view& line) {
  // Only the first line keeps its leading blanks; a first read that meets a
  // control character at once yields nothing and reading goes on after it.
  for (;;) {
    if (started_ && !SkipBetweenLines()) return false;
    started_ = true;
    line = ReadRun(kMaxLineLength);
    if (!line.empty()) return true;
  }
}

std::string_view LineReader::NextContinuation(size_t maxLength) {
  started_ = true;
  if (!SkipBetweenLines()) return {};
  return ReadRun(std::min(maxLength, kMaxLineLength));
}

}  // namespace vhr
