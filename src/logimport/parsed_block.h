// A part of a log, cut after a line end, read into what the parser needs of
// each line: the head and the number of the lines made of them, the text
// and the keys of any other. Reading a part needs nothing from the parts
// before it, so parts can be read on several threads at once; the parser
// then takes their lines in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "logimport/line_heads.h"
#include "logimport/line_keys.h"
#include "logimport/line_reader.h"

namespace vhr {

struct ParsedBlock {
  // One a line, in order. A line of a head and a number is whole here; any
  // other line has its text, keys and continuation in others, in order.
  struct Line {
    const LineHead* head;  // null for any other line
    float value;
    uint32_t end;  // offset in the part just past the line: the progress
  };
  struct OtherLine {
    uint32_t begin;  // offset of the text in the part
    uint32_t size;
    KeySet keys;
    // A team chat message's continuation: offset and size in the part.
    uint32_t continuationBegin = 0;
    uint32_t continuationSize = 0;
  };

  std::vector<Line> lines;
  std::vector<OtherLine> others;
  // The last line is a team chat message whose continuation lies in a
  // later part: the part ended first.
  bool continuationPending = false;
  // Where the continuation asked for first was found (takeContinuation):
  // offset and size; size 0 when the part holds no line at all.
  uint32_t firstContinuationBegin = 0;
  uint32_t firstContinuationSize = 0;

  void Clear();
};

// Reads the lines of bytes, which start as start says and end after a line
// end (or at the end of the log). With takeContinuation, the first line is
// taken as the continuation of a team chat message of an earlier part, as
// the parser would take it, and is not a line of its own.
void ParseBlock(std::string_view bytes, LineReader::PartStart start, bool takeContinuation,
                ParsedBlock& parsed);

}  // namespace vhr
