#include "logimport/line_keys.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vhr {
namespace {

// Characters that can begin a key text.
constexpr std::array<bool, 256> MakeKeyStarts() {
  std::array<bool, 256> starts{};
  for (const char c : std::string_view("GStNXpTHVFAb"))
    starts[static_cast<unsigned char>(c)] = true;
  return starts;
}
constexpr std::array<bool, 256> kKeyStarts = MakeKeyStarts();

// The shortest key text is four characters long.
constexpr size_t kShortestKey = 4;

struct KeyText {
  std::string_view text;
  LineKey key;
};

bool At(std::string_view line, size_t i, std::string_view text) {
  return line.size() - i >= text.size() &&
         std::memcmp(line.data() + i, text.data(), text.size()) == 0;
}

KeySet FlagKeysAt(std::string_view line, size_t i) {
  static constexpr std::string_view kPrefix = "XANPlayDLG(s";
  static constexpr KeyText kFlagKeys[] = {
      {"brlost)", LineKey::kBlueReturned},  {"rblost)", LineKey::kRedReturned},
      {"brcaptu)", LineKey::kBlueCaptured}, {"rbcaptu)", LineKey::kRedCaptured},
      {"brhas)", LineKey::kRedStole},       {"rbhas)", LineKey::kBlueStole},
  };
  if (!At(line, i, kPrefix)) return 0;
  for (const KeyText& k : kFlagKeys) {
    if (At(line, i + kPrefix.size(), k.text)) return Bit(k.key);
  }
  return 0;
}

// Out of line: most lines have no key start, and the search loop stays small.
[[gnu::noinline]] KeySet KeysAt(std::string_view line, size_t i) {
  switch (line[i]) {
    case 'G':
      if (At(line, i, "Gas:")) return Bit(LineKey::kGas);
      return At(line, i, "GotMultiplayerInfo") ? Bit(LineKey::kLevelName) : 0;
    case 'S':
      if (At(line, i, "SetScriptPath")) return Bit(LineKey::kLevelNumber);
      return At(line, i, "Setting up") ? Bit(LineKey::kMessage) : 0;
    case 't':
      return At(line, i, "time:") ? Bit(LineKey::kTime) : 0;
    case 'N':
      return At(line, i, "Next Briefing=") ? Bit(LineKey::kBriefing) : 0;
    case 'X':
      return FlagKeysAt(line, i);
    case 'p':
      return At(line, i, "pNr:") ? Bit(LineKey::kPlayerNumber) : 0;
    case 'T':
      return At(line, i, "Team:") ? Bit(LineKey::kTeam) : 0;
    case 'H':
      if (At(line, i, "Hel:")) return Bit(LineKey::kHealth);
      return At(line, i, "HASFLAG") ? Bit(LineKey::kHasFlag) : 0;
    case 'V':
      return At(line, i, "Veh:") ? Bit(LineKey::kVehicle) : 0;
    case 'F':
      return At(line, i, "Fuel:") ? Bit(LineKey::kFuel) : 0;
    case 'A':
      if (At(line, i, "Arm:")) return Bit(LineKey::kArmour);
      return At(line, i, "Amm:") ? Bit(LineKey::kAmmo) : 0;
    case 'b':
      return At(line, i, "bom:") ? Bit(LineKey::kBombs) : 0;
    default:
      return 0;
  }
}

// High bit set in each byte of word that is at or above 'A' (or not ASCII):
// the only bytes that can begin a key text. Digits, signs, points, colons
// and blanks, most of a log, are passed over eight at a time.
// Byte k of a word loaded from memory is the byte at offset k.
static_assert(std::endian::native == std::endian::little);

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// High bit set in each byte of word that is not a digit, '-' or '.'.
uint64_t NonNumberBytes(uint64_t word) {
  const uint64_t ascii = word & ~kHighBits;
  const uint64_t fromMinus = ascii + (0x80 - '-') * kOnes;       // high bit: byte >= '-'
  const uint64_t pastNine = ascii + (0x80 - ('9' + 1)) * kOnes;  // high bit: byte > '9'
  const uint64_t slash = ascii ^ ('/' * kOnes);
  const uint64_t notSlash = (slash + ~kHighBits) | slash;  // high bit: byte != '/'
  const uint64_t number = fromMinus & ~pastNine & notSlash & ~word;
  return ~number & kHighBits;
}

bool IsNumberByte(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Length of the run of digits, '-' and '.' that ends the line.
size_t NumberTailLength(std::string_view line) {
  size_t end = line.size();
  while (end >= sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, line.data() + end - sizeof word, sizeof word);
    const uint64_t others = NonNumberBytes(word);
    if (others != 0) return line.size() - end + static_cast<size_t>(std::countl_zero(others)) / 8;
    end -= sizeof word;
  }
  while (end > 0 && IsNumberByte(line[end - 1])) --end;
  return line.size() - end;
}

}  // namespace

// No key text contains a digit, '-' or '.', so none can reach into the
// number most lines end with: only what lies before it is searched.
KeySet FindKeys(std::string_view line) {
  KeySet keys = 0;
  line.remove_suffix(NumberTailLength(line));
  if (line.size() < kShortestKey) return keys;
  const size_t lastStart = line.size() - kShortestKey;
  for (size_t i = 0; i <= lastStart; ++i) {
    if (kKeyStarts[static_cast<unsigned char>(line[i])]) keys |= KeysAt(line, i);
  }
  return keys;
}

}  // namespace vhr
