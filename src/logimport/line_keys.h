// The game log's key texts in one table: the kind of line each marks, what
// finding it does, and the column its value is read from. The chains, the
// characters that can begin a key, the key search and the heads of the
// lines made of a key and a number are all computed from this table.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vhr {

// In the order of recognition: within a chain, the earliest key present
// handles the line. kLineKeys has one row per key, in this order.
enum class LineKey : uint8_t {
  kLevelName,
  kLevelNumber,
  kTime,
  kMessage,
  kBriefing,
  kBlueReturned,
  kRedReturned,
  kBlueCaptured,
  kRedCaptured,
  kRedStole,
  kBlueStole,
  kPlayerNumber,
  kTeam,
  kHasFlag,
  kHealth,
  kVehicle,
  kFuel,
  kArmour,
  kAmmo,
  kBombs,
  kGas,
};

enum class KeyRole : uint8_t {
  kEvent,         // the first chain: the earliest event key handles the line alone
  kPlayerNumber,  // handled with the lines known by characters at fixed columns
  kState,         // the state chain: the earliest state key, after those
};

// For a key whose line has no value, or whose text follows the line's first
// colon (a message).
inline constexpr uint8_t kNoColumn = 0xFF;

struct KeyInfo {
  std::string_view text;  // found anywhere in a line, case-sensitive
  LineKey key;
  KeyRole role;
  uint8_t valueColumn;  // where the value or text is read, whatever column the key is at
};

inline constexpr std::array kLineKeys = {
    KeyInfo{"GotMultiplayerInfo", LineKey::kLevelName, KeyRole::kEvent, 26},
    KeyInfo{"SetScriptPath", LineKey::kLevelNumber, KeyRole::kEvent, 19},
    // Read only when the key stands at column 0.
    KeyInfo{"time:", LineKey::kTime, KeyRole::kEvent, 5},
    KeyInfo{"Setting up", LineKey::kMessage, KeyRole::kEvent, kNoColumn},
    KeyInfo{"Next Briefing=", LineKey::kBriefing, KeyRole::kEvent, 23},
    KeyInfo{"XANPlayDLG(sbrlost)", LineKey::kBlueReturned, KeyRole::kEvent, kNoColumn},
    KeyInfo{"XANPlayDLG(srblost)", LineKey::kRedReturned, KeyRole::kEvent, kNoColumn},
    KeyInfo{"XANPlayDLG(sbrcaptu)", LineKey::kBlueCaptured, KeyRole::kEvent, kNoColumn},
    KeyInfo{"XANPlayDLG(srbcaptu)", LineKey::kRedCaptured, KeyRole::kEvent, kNoColumn},
    KeyInfo{"XANPlayDLG(sbrhas)", LineKey::kRedStole, KeyRole::kEvent, kNoColumn},
    KeyInfo{"XANPlayDLG(srbhas)", LineKey::kBlueStole, KeyRole::kEvent, kNoColumn},
    KeyInfo{"pNr:", LineKey::kPlayerNumber, KeyRole::kPlayerNumber, 4},
    KeyInfo{"Team:", LineKey::kTeam, KeyRole::kState, 5},
    KeyInfo{"HASFLAG", LineKey::kHasFlag, KeyRole::kState, kNoColumn},
    KeyInfo{"Hel:", LineKey::kHealth, KeyRole::kState, 4},
    KeyInfo{"Veh:", LineKey::kVehicle, KeyRole::kState, 4},
    KeyInfo{"Fuel:", LineKey::kFuel, KeyRole::kState, 5},
    KeyInfo{"Arm:", LineKey::kArmour, KeyRole::kState, 4},
    KeyInfo{"Amm:", LineKey::kAmmo, KeyRole::kState, 4},
    KeyInfo{"bom:", LineKey::kBombs, KeyRole::kState, 4},
    KeyInfo{"Gas:", LineKey::kGas, KeyRole::kState, 4},
};

constexpr const KeyInfo& InfoOf(LineKey key) {
  return kLineKeys[static_cast<size_t>(key)];
}

constexpr bool RowsFollowTheKeyOrder() {
  for (size_t i = 0; i < kLineKeys.size(); ++i) {
    if (static_cast<size_t>(kLineKeys[i].key) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheKeyOrder(), "row i of kLineKeys must be LineKey i");

constexpr size_t ShortestKeyLength() {
  size_t shortest = kLineKeys[0].text.size();
  for (const KeyInfo& k : kLineKeys) shortest = k.text.size() < shortest ? k.text.size() : shortest;
  return shortest;
}
inline constexpr size_t kShortestKey = ShortestKeyLength();

using KeySet = uint32_t;
static_assert(kLineKeys.size() <= 32, "a KeySet has one bit per key");

constexpr KeySet Bit(LineKey key) {
  return KeySet{1} << static_cast<unsigned>(key);
}

constexpr KeySet KeysWithRole(KeyRole role) {
  KeySet keys = 0;
  for (const KeyInfo& k : kLineKeys) keys |= k.role == role ? Bit(k.key) : 0;
  return keys;
}

// The two chains: within each only the earliest key present counts.
inline constexpr KeySet kFirstChain = KeysWithRole(KeyRole::kEvent);
inline constexpr KeySet kStateChain = KeysWithRole(KeyRole::kState);

// Every key text the line contains, wherever it stands.
KeySet FindKeys(std::string_view line);

// The first four characters at p as one number, the first in the low byte:
// heads and keys are told apart by them in one comparison. At run time one
// load, which the compiler does not always make of the four bytes.
constexpr uint32_t WordOf(const char* p) {
  if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
    const auto byte = [](char c) { return uint32_t{static_cast<unsigned char>(c)}; };
    return byte(p[0]) | byte(p[1]) << 8 | byte(p[2]) << 16 | byte(p[3]) << 24;
  }
  uint32_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The earliest key of the chain present in keys; keys & chain must not be 0.
inline LineKey FirstOf(KeySet keys, KeySet chain) {
  return static_cast<LineKey>(__builtin_ctz(keys & chain));
}

}  // namespace vhr
