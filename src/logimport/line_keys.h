// Finds, in one pass over a line, which of the log's key texts it contains.
#pragma once

#include <cstdint>
#include <string_view>

namespace vhr {

// Line kinds recognised by a key text found anywhere in the line, numbered
// by their place in the order of recognition. The gaps are the kinds known
// by characters at fixed columns instead (positions and orientations).
enum class LineKey : uint8_t {
  kLevelName = 1,      // "GotMultiplayerInfo"
  kLevelNumber = 2,    // "SetScriptPath"
  kTime = 3,           // "time:"
  kMessage = 4,        // "Setting up"
  kBriefing = 5,       // "Next Briefing="
  kBlueReturned = 6,   // "XANPlayDLG(sbrlost)"
  kRedReturned = 7,    // "XANPlayDLG(srblost)"
  kBlueCaptured = 8,   // "XANPlayDLG(sbrcaptu)"
  kRedCaptured = 9,    // "XANPlayDLG(srbcaptu)"
  kRedStole = 10,      // "XANPlayDLG(sbrhas)"
  kBlueStole = 11,     // "XANPlayDLG(srbhas)"
  kPlayerNumber = 13,  // "pNr:"
  kTeam = 18,          // "Team:"
  kHasFlag = 19,       // "HASFLAG"
  kHealth = 20,        // "Hel:"
  kVehicle = 21,       // "Veh:"
  kFuel = 22,          // "Fuel:"
  kArmour = 23,        // "Arm:"
  kAmmo = 24,          // "Amm:"
  kBombs = 25,         // "bom:"
  kGas = 26,           // "Gas:"
};

using KeySet = uint32_t;

constexpr KeySet Bit(LineKey key) {
  return KeySet{1} << static_cast<unsigned>(key);
}

// The two chains: within each only the earliest kind present counts.
constexpr KeySet kFirstChain = 0xFFEu;        // kinds 1 to 11
constexpr KeySet kStateChain = 0x1FFu << 18;  // kinds 18 to 26

// Every key text the line contains, wherever it stands.
KeySet FindKeys(std::string_view line);

// The earliest kind of the chain present in keys; keys & chain must not be 0.
inline LineKey FirstOf(KeySet keys, KeySet chain) {
  return static_cast<LineKey>(__builtin_ctz(keys & chain));
}

}  // namespace vhr
