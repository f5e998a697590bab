// Lines made of a head and a plain number: "P_X:-3888.42", "ODY:0.0000",
// "P3Z:17.5", "Hel:100.0", "Team:1", "time:12.5". Most of a log is such
// lines. The number holds no key text (no key has a digit, '-' or '.') and
// the head holds none but its own, so the head alone says what the line
// does: no key search is needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "logimport/line_keys.h"

namespace vhr {

// Position and axis lines are known by three characters and a colon; the
// value follows.
inline constexpr size_t kFixedValueColumn = 4;

enum class HeadKind : uint8_t {
  kPosition,          // "P_X:": x, y or z
  kNumberedPosition,  // "P3X:": the player id, then x, y or z
  kAxis,              // "ODX:": one component of dir, up or right
  kKey,               // a key whose value follows its text: "Hel:", "Team:"
};

// The float fields a head can set, in the order of the sample's fields.
enum class SampleField : uint8_t {
  kX,
  kY,
  kZ,
  kDirX,
  kDirY,
  kDirZ,
  kUpX,
  kUpY,
  kUpZ,
  kRightX,
  kRightY,
  kRightZ,
};
inline constexpr size_t kSampleFields = 12;

struct LineHead {
  uint32_t word;  // the first four characters, the first in the low byte
  uint8_t size;   // 4, or 5 for a key of five characters; the last is a colon
  HeadKind kind;
  SampleField field;  // all but kKey
  uint8_t player;     // kNumberedPosition
  LineKey key;        // kKey
};

// The head the line begins with, when a value could follow it; null when
// the line begins with none.
const LineHead* FindLineHead(std::string_view line);

struct HeadAndNumber {
  const LineHead* head;  // null unless the line is a head and a plain number
  float value;
};

// The head and the value of a line made of a head and a short plain number
// (see ScanPlainDecimalTail).
HeadAndNumber ReadHeadAndNumber(std::string_view line);

}  // namespace vhr
