/*
 * Reads one part of a log line by line and records, for each line, either its head and number or,
 * for any other line, its offset, size, keys and any continuation. lines gets an entry for every
 * line in order, and a null head marks one whose details are the next entry of others. Offsets are
 * relative to the part's bytes.
 */
#include "logimport/parsed_block.h"

#include "logimport/line_parser.h"

namespace vhr {
namespace {

uint32_t OffsetIn(std::string_view bytes, std::string_view text) {
  return static_cast<uint32_t>(text.data() - bytes.data());
}

}  // namespace

void ParsedBlock::Clear() {
  lines.clear();
  others.clear();
  continuationPending = false;
  firstContinuationBegin = 0;
  firstContinuationSize = 0;
}

void ParseBlock(std::string_view bytes, LineReader::PartStart start, bool takeContinuation,
                ParsedBlock& parsed) {
  parsed.Clear();
  LineReader reader(bytes, start);
  if (takeContinuation) {
    const std::string_view continuation = reader.NextContinuation(LineParser::kMaxMessageLength);
    // This leaves firstContinuationSize at 0, which the header defines as the part holding no line
    // at all.
    if (continuation.empty()) return;  // no line at all: the next part may hold it
    parsed.firstContinuationBegin = OffsetIn(bytes, continuation);
    parsed.firstContinuationSize = static_cast<uint32_t>(continuation.size());
  }
  std::string_view line;
  while (reader.NextLine(line)) {
    // This is taken before any continuation is read, so a line's end does not include its
    // continuation.
    const auto end = static_cast<uint32_t>(reader.BytesConsumed());
    const HeadAndNumber read = ReadHeadAndNumber(line);
    if (read.head != nullptr) {
      parsed.lines.push_back({read.head, read.value, end});
      continue;
    }
    ParsedBlock::OtherLine other{OffsetIn(bytes, line), static_cast<uint32_t>(line.size()),
                                 FindKeys(line)};
    if (TakesContinuation(line, other.keys)) {
      const std::string_view continuation =
          reader.NextContinuation(LineParser::kMaxMessageLength);
      // An empty one means the part ended first; the line is then its last.
      parsed.continuationPending = continuation.empty();
      other.continuationBegin = continuation.empty() ? 0 : OffsetIn(bytes, continuation);
      other.continuationSize = static_cast<uint32_t>(continuation.size());
    }
    parsed.lines.push_back({nullptr, 0, end});
    parsed.others.push_back(other);
  }
}

}  // namespace vhr
