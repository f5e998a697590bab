#include "logimport/line_heads.h"

#include <cstddef>

namespace vhr {
namespace {

constexpr uint32_t Byte(char c) {
  return static_cast<unsigned char>(c);
}

// The first four characters as one number, the first in the low byte.
constexpr uint32_t WordOf(const char* p) {
  return Byte(p[0]) | Byte(p[1]) << 8 | Byte(p[2]) << 16 | Byte(p[3]) << 24;
}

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

constexpr LineHead FixedHead(char c0, char c1, char c2, HeadKind kind, SampleField field,
                             int8_t player = 0) {
  return {{c0, c1, c2, ':', '\0'}, kFixedValueColumn, kind, field, player, LineKey{}};
}
static_assert(kFixedValueColumn == 4);

constexpr std::array<LineHead, kHeadCount> MakeHeads() {
  std::array<LineHead, kHeadCount> heads{};
  size_t n = 0;
  for (size_t a = 0; a < 3; ++a) {
    heads[n++] = FixedHead('P', '_', kAxisLetters[a], HeadKind::kPosition, FieldAt(a));
    for (int digit = 0; digit < kDigits; ++digit) {
      heads[n++] = FixedHead('P', static_cast<char>('0' + digit), kAxisLetters[a],
                             HeadKind::kNumberedPosition, FieldAt(a), static_cast<int8_t>(digit));
    }
    for (size_t v = 0; v < 3; ++v) {
      heads[n++] = FixedHead('O', kVectorLetters[v], kAxisLetters[a], HeadKind::kAxis,
                             FieldAt(3 + 3 * v + a));
    }
  }
  for (const KeyInfo& k : kLineKeys) {
    if (!IsKeyHead(k)) continue;
    LineHead head{{}, static_cast<uint8_t>(k.text.size()), HeadKind::kKey, SampleField{}, 0, k.key};
    for (size_t i = 0; i < k.text.size(); ++i) head.text[i] = k.text[i];
    heads[n++] = head;
  }
  return heads;
}
constexpr std::array<LineHead, kHeadCount> kHeads = MakeHeads();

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

constexpr bool Contains(const LineHead& head, std::string_view text) {
  const std::string_view headText(head.text.data(), head.size);
  for (size_t i = 0; i + text.size() <= headText.size(); ++i) {
    if (headText.substr(i, text.size()) == text) return true;
  }
  return false;
}

constexpr bool EachHeadHoldsOnlyItsOwnKey() {
  for (const LineHead& head : kHeads) {
    for (const KeyInfo& k : kLineKeys) {
      const bool own = head.kind == HeadKind::kKey && head.key == k.key;
      if (Contains(head, k.text) != own) return false;
    }
  }
  return true;
}
static_assert(EachHeadHoldsOnlyItsOwnKey(), "a head must hold its own key and no other");

// The lines known by fixed columns have 'P' or 'O' at column 0 and a colon
// at column 3: a key head must not look like one.
constexpr bool NoKeyHeadLooksFixed() {
  for (const LineHead& head : kHeads) {
    const bool fixedLook = head.text[3] == ':' && (head.text[0] == 'P' || head.text[0] == 'O');
    if (head.kind == HeadKind::kKey && fixedLook) return false;
  }
  return true;
}
static_assert(NoKeyHeadLooksFixed(), "a key head would also be a position or axis line");

// ---- finding a head: a perfect hash of the first four characters ---------

constexpr unsigned kSlotBits = 9;
constexpr size_t kSlots = size_t{1} << kSlotBits;
constexpr uint8_t kEmptySlot = 0xFF;
static_assert(kHeadCount < kEmptySlot);

constexpr size_t SlotOf(uint32_t word, uint32_t multiplier) {
  return (word * multiplier) >> (32 - kSlotBits);
}

constexpr bool SeparatesAllHeads(uint32_t multiplier) {
  std::array<bool, kSlots> used{};
  for (const LineHead& head : kHeads) {
    const size_t slot = SlotOf(WordOf(head.text.data()), multiplier);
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

constexpr std::array<uint8_t, kSlots> MakeSlots() {
  std::array<uint8_t, kSlots> slots{};
  for (uint8_t& slot : slots) slot = kEmptySlot;
  for (size_t i = 0; i < kHeads.size(); ++i) {
    slots[SlotOf(WordOf(kHeads[i].text.data()), kMultiplier)] = static_cast<uint8_t>(i);
  }
  return slots;
}
constexpr std::array<uint8_t, kSlots> kSlotHeads = MakeSlots();

}  // namespace

const LineHead* FindLineHead(std::string_view line) {
  if (line.size() <= 4) return nullptr;
  const uint32_t word = WordOf(line.data());
  const uint8_t index = kSlotHeads[SlotOf(word, kMultiplier)];
  if (index == kEmptySlot) return nullptr;
  const LineHead& head = kHeads[index];
  if (WordOf(head.text.data()) != word) return nullptr;
  if (head.size > 4 && (line.size() <= head.size || line[4] != head.text[4])) return nullptr;
  return &head;
}

}  // namespace vhr
