#include "logimport/line_keys.h"

#include <array>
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

KeySet KeysAt(std::string_view line, size_t i) {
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

}  // namespace

KeySet FindKeys(std::string_view line) {
  KeySet keys = 0;
  if (line.size() < kShortestKey) return keys;
  const size_t lastStart = line.size() - kShortestKey;
  for (size_t i = 0; i <= lastStart; ++i) {
    if (kKeyStarts[static_cast<unsigned char>(line[i])]) keys |= KeysAt(line, i);
  }
  return keys;
}

}  // namespace vhr
