// Lines of a head and a plain number: which heads are known, and that the
// parser's quick way with them ends where the rules for any line end.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "data/replay_store.h"
#include "logimport/event_log_writer.h"
#include "logimport/line_heads.h"
#include "logimport/line_parser.h"
#include "logimport/line_reader.h"
#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

// Each row pairs a line with whether FindLineHead knows its head and, if it does, which kind it
// is. Misses include a wrong axis letter (P_W), a letter where a player digit or underscore
// belongs (PAX), an unknown orientation letter (OQX, ODW), a missing colon, a cut key word (Tea)
// and the empty line.
TEST(LineHeads, KnowsEachFormAndNothingElse) {
  struct HeadCase {
    const char* line;
    bool found;
    HeadKind kind;
  };
  // "P_X:" and "Team:" show that a head alone is not enough: at least one byte must follow the
  // colon.
  const HeadCase cases[] = {
      {"P_X:1", true, HeadKind::kPosition},
      {"P_Z:-3888.42", true, HeadKind::kPosition},
      {"P0X:1", true, HeadKind::kNumberedPosition},
      {"P9Z:1", true, HeadKind::kNumberedPosition},
      {"ODX:1", true, HeadKind::kAxis},
      {"ORZ:1", true, HeadKind::kAxis},
      {"pNr:1", true, HeadKind::kKey},
      {"Gas:0", true, HeadKind::kKey},
      {"Team:1", true, HeadKind::kKey},
      {"Fuel:0.5", true, HeadKind::kKey},
      {"time:12.5", true, HeadKind::kKey},
      {"P_W:1", false, {}},
      {"PAX:1", false, {}},
      {"OQX:1", false, {}},
      {"ODW:1", false, {}},
      {"P_X:", false, {}},  // nothing can follow
      {"Team1", false, {}},
      {"Team:", false, {}},
      {"Tea:1", false, {}},
      {"HASFLAG", false, {}},
      {"Arm", false, {}},
      {"", false, {}},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.line);
    const LineHead* head = FindLineHead(c.line);
    // ASSERT ends the case on a mismatch. The kind is read only for lines that are found, so the
    // empty kind given for misses is never compared.
    ASSERT_EQ(head != nullptr, c.found);
    if (head != nullptr) {
      EXPECT_EQ(head->kind, c.kind);
    }
  }
  // A head also carries what it names: the digit of P7Y as player 7, OU with Z as the field kUpZ,
  // and Hel as the key kHealth.
  EXPECT_EQ(FindLineHead("P7Y:1")->player, 7);
  EXPECT_EQ(FindLineHead("OUZ:1")->field, SampleField::kUpZ);
  EXPECT_EQ(FindLineHead("Hel:1")->key, LineKey::kHealth);
}

// ReadHeadAndNumber must give a value that equals the float literal bit for bit. Any line it
// cannot read whole gets a null head: a blank after the colon, an exponent, a second head, nine
// digits, a lone minus, nothing after the colon, a head without its colon, or a doubled colon.
TEST(LineHeads, TheValueMustBeAllThatFollowsTheHead) {
  EXPECT_EQ(ReadHeadAndNumber("P_X:-3888.42").value, -3888.42f);
  EXPECT_EQ(ReadHeadAndNumber("Team:1").value, 1.0f);
  for (const char* line : {"P_X: 1", "P_X:1e2", "Hel:5Gas:3", "P_X:123456789", "Team:", "P_X:-",
                           "Team1:5", "Hel::5"}) {
    EXPECT_EQ(ReadHeadAndNumber(line).head, nullptr) << line;
  }
}

// One parser over a list of lines, the quick way or by the rules for any
// line alone.
struct ParserRun {
  ReplayStore store;
  RecordingSink sink;
  EventLogWriter eventLog{sink};
  LoadMessages messages{sink};
  // The reader is built over no bytes, because the lines reach the parser through Handle below.
  LineReader reader{std::string_view()};
  LineParser parser{ParserContext{store, eventLog, messages, reader, 0, nullptr}};

  // Both runs get the same lines in the same order. Only the entry point differs: HandleLine when
  // quick is true, HandleAnyLine otherwise.
  void Handle(const std::vector<std::string>& lines, bool quick) {
    for (const std::string& line : lines) {
      if (quick) {
        parser.HandleLine(line);
      } else {
        parser.HandleAnyLine(line);
      }
    }
  }
};

// Comparing bit patterns rather than float values makes -0.0 differ from 0.0, so the "-0.00"
// values below must give the same sign both ways.
auto Bits(float v) {
  return std::bit_cast<uint32_t>(v);
}

// Packs the sample's fields into one tuple, floats as their bits, so a single ASSERT_EQ compares
// them all and its message prints both tuples.
auto FieldBits(const gameeventtype& s) {
  return std::tuple(Bits(s.time), s.pid, Bits(s.x), Bits(s.y), Bits(s.z), Bits(s.dir.x),
                    Bits(s.dir.y), Bits(s.dir.z), Bits(s.up.x), Bits(s.up.y), Bits(s.up.z),
                    Bits(s.right.x), Bits(s.right.y), Bits(s.right.z), Bits(s.fuel), Bits(s.armour),
                    s.eventCount, s.health, s.ammo, s.bombs, s.gas, s.vehicle, s.flags);
}

// Heads, near misses and other lines, with plain numbers and numbers of
// every other form, in random order: both ways store the same samples,
// leave the same pending sample and let the platform process messages as
// often.
TEST(LineHeads, TheQuickWayEndsWhereTheRulesForAnyLineEnd) {
  // Good heads mixed with near misses: a wrong letter, a head without its colon, a key inside a
  // longer word (xtime:) and two heads run together.
  const std::vector<std::string> heads = {
      "P_X:",  "P_Y:", "P_Z:",  "P0X:", "P3Y:", "P3Z:",  "P9Z:",    "ODX:",   "ODY:",    "OUZ:",
      "ORX:",  "pNr:", "Team:", "Hel:", "Veh:", "Fuel:", "Arm:",    "Amm:",   "bom:",    "Gas:",
      "time:", "P_W:", "PAX:",  "Tea:", "Team", "pNr",   "HASFLAG", "xtime:", "Hel:Gas:"};
  // Values the quick read takes next to forms it must refuse or leave to the general rules. These
  // include 16777217, which is 2^24+1 and has no exact float, a lone minus, a leading blank, two
  // dots, the empty string and a letter.
  const std::vector<std::string> values = {
      "0",   "1",    "-0.00",    "3",        "-3888.42", "114.37", "12345678",  "16777217",
      "5.",  ".5",   "-",        "1e5",      " 7",       "12.5.5", "123456789", "-100000",
      "2.9", "-2.9", "99999999", "0.000001", "Gas:3",    "",       "x"};
  // A fixed seed makes a failing round repeat on every run.
  std::mt19937 random(2024);
  std::uniform_int_distribution<size_t> head(0, heads.size() - 1);
  std::uniform_int_distribution<size_t> value(0, values.size() - 1);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(heads[head(random)] + values[value(random)]);
    // Two separate runs, so no store, sink or pending sample is shared between the two ways.
    ParserRun quick;
    ParserRun rules;
    quick.Handle(lines, true);
    rules.Handle(lines, false);
    SCOPED_TRACE(round);
    // Pending is the sample not yet committed, so a difference made after the last commit still
    // shows.
    ASSERT_EQ(FieldBits(quick.parser.Pending()), FieldBits(rules.parser.Pending()));
    ASSERT_EQ(quick.sink.processMessagesCalls, rules.sink.processMessagesCalls);
    // The counts are checked first, so the loop below indexes both lists within range.
    ASSERT_EQ(quick.store.EventList.Count(), rules.store.EventList.Count());
    for (size_t i = 0; i < quick.store.EventList.Count(); ++i) {
      ASSERT_EQ(FieldBits(quick.store.EventList[i]), FieldBits(rules.store.EventList[i])) << i;
    }
  }
}

}  // namespace
}  // namespace vhr::test
