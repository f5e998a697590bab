// The one-pass key search against the plain definition: a line holds a key
// when the key's text occurs anywhere in it.
#include "logimport/line_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vhr {
namespace {

// Pairs the text that marks a key with that key.
struct KeyText {
  std::string_view text;
  LineKey key;
};

// Several texts share the "XANPlayDLG(s" prefix and differ only in the few letters after it, so
// the search must tell each one apart from its neighbours.
constexpr KeyText kKeyTexts[] = {
    {"GotMultiplayerInfo", LineKey::kLevelName},
    {"SetScriptPath", LineKey::kLevelNumber},
    {"time:", LineKey::kTime},
    {"Setting up", LineKey::kMessage},
    {"Next Briefing=", LineKey::kBriefing},
    {"XANPlayDLG(sbrlost)", LineKey::kBlueReturned},
    {"XANPlayDLG(srblost)", LineKey::kRedReturned},
    {"XANPlayDLG(sbrcaptu)", LineKey::kBlueCaptured},
    {"XANPlayDLG(srbcaptu)", LineKey::kRedCaptured},
    {"XANPlayDLG(sbrhas)", LineKey::kRedStole},
    {"XANPlayDLG(srbhas)", LineKey::kBlueStole},
    {"pNr:", LineKey::kPlayerNumber},
    {"Team:", LineKey::kTeam},
    {"HASFLAG", LineKey::kHasFlag},
    {"Hel:", LineKey::kHealth},
    {"Veh:", LineKey::kVehicle},
    {"Fuel:", LineKey::kFuel},
    {"Arm:", LineKey::kArmour},
    {"Amm:", LineKey::kAmmo},
    {"bom:", LineKey::kBombs},
    {"Gas:", LineKey::kGas},
};

// The plain definition: one substring search per key, with the key's bit ORed in when its text is
// found. A line can hold several keys, and the empty line holds none.
KeySet KeysByFind(std::string_view line) {
  KeySet keys = 0;
  for (const KeyText& k : kKeyTexts) {
    if (line.find(k.text) != std::string_view::npos) keys |= Bit(k.key);
  }
  return keys;
}

// "12345678Veh:" and "1234567Veh:9" put the key at offsets 8 and 7. The last line is two adjacent
// literals joined into one. The split stops the escape \xe9 from taking the following "A" as one
// more hex digit.
TEST(FindKeys, LinesOfALog) {
  const std::string_view lines[] = {"pNr:5",
                                    "P_X:-3888.42",
                                    "ODX:0.7781",
                                    "Team:1",
                                    "HASFLAG",
                                    "Hel:100.0",
                                    "Fuel:0.997",
                                    "Gas:0",
                                    "time:12.5",
                                    "Setting up message: Ann has joined the game",
                                    "Dialog XANPlayDLG(srbcaptu) queued",
                                    "GotMultiplayerInfo Level: Stonekeep MultiplayType: CTF",
                                    "P_X:1 Hel:2 Gas:3 Arm:4",
                                    "Amm:",
                                    "Am",
                                    "",
                                    "12345678Veh:",
                                    "1234567Veh:9",
                                    "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"
                                    "Arm:1"};
  for (const std::string_view line : lines) {
    EXPECT_EQ(FindKeys(line), KeysByFind(line)) << line;
  }
}

// Lines built from pieces of key texts, cut keys, words that begin like
// them, digits, letters and bytes outside ASCII, at every length and at
// every place in the sixteen-byte looks of the search.
TEST(FindKeys, RandomLinesFindWhatASearchForEachKeyFinds) {
  // Words that share letters with key texts without holding them, plus bytes at and above 0x80.
  std::vector<std::string> pieces = {"0",      "-12.5",  " ",     ":",       "e",       "A",
                                     "X",      "\x80",   "\xff",  "zz",      ".",       "Timer ",
                                     "tiles ", "Gas cl", "bytes", "Texture", "HUD Sett"};
  // Each key adds its whole text, its text less the last byte and its text less the first byte, so
  // cut keys can meet other pieces and complete a key across the join.
  for (const KeyText& k : kKeyTexts) {
    pieces.emplace_back(k.text);
    pieces.emplace_back(k.text.substr(0, k.text.size() - 1));
    pieces.emplace_back(k.text.substr(1));
  }
  std::mt19937 random(77);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
  // From 0 to 16 pieces, so lines run from empty to several hundred bytes.
  std::uniform_int_distribution<int> count(0, 16);
  for (int n = 0; n < 50000; ++n) {
    std::string line;
    for (int i = count(random); i > 0; --i) line += pieces[piece(random)];
    // ASSERT stops at the first line where the search and the plain definition differ, and prints
    // that line.
    ASSERT_EQ(FindKeys(line), KeysByFind(line)) << line;
  }
}

}  // namespace
}  // namespace vhr
