#include "logimport/line_heads.h"

#include <cstddef>

#include "logimport/plain_decimal.h"

namespace vhr {
namespace {

constexpr bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The keys whose value stands right after their text.
constexpr bool IsKeyHead(const KeyInfo& k) {
  return k.valueColumn == k.text.size();
}

constexpr size_t CountKeyHeads() {
  size_t count = 0;
  for (const KeyInfo& k : kLineKeys) count += IsKeyHead(k) ? 1 : 0;
  return count;
}

constexpr char kAxisLetters[3] = {'X', 'Y', 'Z'};
constexpr char kVectorLetters[3] = {'D', 'U', 'R'};  // dir, up, right
constexpr int kDigits = 10;
constexpr size_t kHeadCount = 3 + kDigits * 3 + 3 * 3 + CountKeyHeads();

constexpr SampleField FieldAt(size_t index) {
  return static_cast<SampleField>(index);
}

// A head with its text, for the checks below.
struct HeadText {
  std::array<char, 5> text;
  LineHead head;

  constexpr std::string_view Text() const { return {text.data(), head.size}; }
};

constexpr HeadText FixedHead(char c0, char c1, char c2, HeadKind kind, SampleField field,
                             uint8_t player = 0) {
  const std::array<char, 5> text = {c0, c1, c2, ':', '\0'};
  return {text, {WordOf(text.data()), kFixedValueColumn, kind, field, player, LineKey{}}};
}
static_assert(kFixedValueColumn == 4);

constexpr HeadText KeyHead(const KeyInfo& k) {
  HeadText head{{},
                {0, static_cast<uint8_t>(k.text.size()), HeadKind::kKey, SampleField{}, 0, k.key}};
  for (size_t i = 0; i < k.text.size(); ++i) head.text[i] = k.text[i];
  head.head.word = WordOf(head.text.data());
  return head;
}

constexpr std::array<HeadText, kHeadCount> MakeHeads() {
  std::array<HeadText, kHeadCount> heads{};
  size_t n = 0;
  for (size_t a = 0; a < 3; ++a) {
    heads[n++] = FixedHead('P', '_', kAxisLetters[a], HeadKind::kPosition, FieldAt(a));
    for (int digit = 0; digit < kDigits; ++digit) {
      heads[n++] = FixedHead('P', static_cast<char>('0' + digit), kAxisLetters[a],
                             HeadKind::kNumberedPosition, FieldAt(a), static_cast<uint8_t>(digit));
    }
    for (size_t v = 0; v < 3; ++v) {
      heads[n++] = FixedHead('O', kVectorLetters[v], kAxisLetters[a], HeadKind::kAxis,
                             FieldAt(3 + 3 * v + a));
    }
  }
  for (const KeyInfo& k : kLineKeys) {
    if (IsKeyHead(k)) heads[n++] = KeyHead(k);
  }
  return heads;
}
constexpr std::array<HeadText, kHeadCount> kHeads = MakeHeads();

// ---- why the head alone decides ------------------------------------------

constexpr bool NoKeyHoldsANumberCharacter() {
  for (const KeyInfo& k : kLineKeys) {
    for (const char c : k.text) {
      if (IsNumberCharacter(c)) return false;
    }
  }
  return true;
}
static_assert(NoKeyHoldsANumberCharacter(),
              "a key with a digit, '-' or '.' could stand in a head's number");

constexpr bool Contains(const HeadText& head, std::string_view text) {
  const std::string_view headText = head.Text();
  for (size_t i = 0; i + text.size() <= headText.size(); ++i) {
    if (headText.substr(i, text.size()) == text) return true;
  }
  return false;
}

constexpr bool EachHeadHoldsOnlyItsOwnKey() {
  for (const HeadText& head : kHeads) {
    for (const KeyInfo& k : kLineKeys) {
      const bool own = head.head.kind == HeadKind::kKey && head.head.key == k.key;
      if (Contains(head, k.text) != own) return false;
    }
  }
  return true;
}
static_assert(EachHeadHoldsOnlyItsOwnKey(), "a head must hold its own key and no other");

// The lines known by fixed columns have 'P' or 'O' at column 0 and a colon
// at column 3: a key head must not look like one.
constexpr bool NoKeyHeadLooksFixed() {
  for (const HeadText& head : kHeads) {
    const bool fixedLook = head.text[3] == ':' && (head.text[0] == 'P' || head.text[0] == 'O');
    if (head.head.kind == HeadKind::kKey && fixedLook) return false;
  }
  return true;
}
static_assert(NoKeyHeadLooksFixed(), "a key head would also be a position or axis line");

// The value is found from the line alone: after a colon at column 3 or 4.
constexpr bool EveryHeadEndsInItsColon() {
  for (const HeadText& head : kHeads) {
    if (head.head.size < 4 || head.head.size > 5 || head.text[head.head.size - 1] != ':') {
      return false;
    }
  }
  return true;
}
static_assert(EveryHeadEndsInItsColon(), "a head must be three or four characters and a colon");

// ---- finding a head: a perfect hash of the first four characters ---------

constexpr unsigned kSlotBits = 8;
constexpr size_t kSlots = size_t{1} << kSlotBits;

constexpr size_t SlotOf(uint32_t word, uint32_t multiplier) {
  return (word * multiplier) >> (32 - kSlotBits);
}

constexpr bool SeparatesAllHeads(uint32_t multiplier) {
  std::array<bool, kSlots> used{};
  for (const HeadText& head : kHeads) {
    const size_t slot = SlotOf(head.head.word, multiplier);
    if (used[slot]) return false;
    used[slot] = true;
  }
  return true;
}

// The first odd multiplier from a fixed sequence that gives every head a
// slot of its own; 0 if none of the first thousand does.
constexpr uint32_t FindMultiplier() {
  uint32_t multiplier = 0x9E3779B1u;
  for (int tries = 0; tries < 1000; ++tries, multiplier += 0x6A09E668u) {
    if (SeparatesAllHeads(multiplier)) return multiplier;
  }
  return 0;
}
constexpr uint32_t kMultiplier = FindMultiplier();
static_assert(kMultiplier != 0, "no multiplier separates the heads: widen the table");

// Each head in its slot; the others hold a word no line begins with (a line
// holds no NUL).
constexpr std::array<LineHead, kSlots> MakeSlots() {
  std::array<LineHead, kSlots> slots{};
  for (const HeadText& head : kHeads) slots[SlotOf(head.head.word, kMultiplier)] = head.head;
  return slots;
}
constexpr std::array<LineHead, kSlots> kSlotHeads = MakeSlots();

// Inline here, so the one call per line that ReadHeadAndNumber costs is the
// only one.
inline const LineHead* HeadOf(std::string_view line) {
  if (line.size() <= 4) return nullptr;
  const uint32_t word = WordOf(line.data());
  const LineHead& head = kSlotHeads[SlotOf(word, kMultiplier)];
  if (head.word != word) return nullptr;
  if (head.size > 4 && (line.size() <= head.size || line[4] != ':')) return nullptr;
  return &head;
}

}  // namespace

const LineHead* FindLineHead(std::string_view line) {
  return HeadOf(line);
}

// The value is read from after the line's colon while the head is looked up:
// neither waits for the other.
HeadAndNumber ReadHeadAndNumber(std::string_view line) {
  if (line.size() <= 4) return {nullptr, 0};
  const size_t column = line[3] == ':' ? 4 : 5;
  float value = 0;
  const bool plain = ScanPlainDecimalTail(line, column, value);
  const LineHead* head = HeadOf(line);
  if (!plain || head == nullptr || head->size != column) return {nullptr, 0};
  return {head, value};
}

}  // namespace vhr
