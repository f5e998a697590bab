// The lines that set one field of the pending sample: which line sets what,
// from which column, and what an unreadable value leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

// The lines run inside a block of player 5; the closing "pNr:" line stores
// the sample as those lines left it.
gameeventtype SampleAfterLines(const std::string& lines) {
  const LoadRun run = LoadText("pNr: 5\r\n" + lines + "\r\npNr: 0\r\n");
  EXPECT_EQ(run.store.EventList.Count(), 1u);
  if (run.store.EventList.Count() != 1) return {};
  return run.store.EventList[0];
}

struct StateCase {
  const char* lines;
  Field field;
  double expected;
};

constexpr double kIntMax = std::numeric_limits<int32_t>::max();
constexpr double kIntMin = std::numeric_limits<int32_t>::min();

TEST(StateLines, EachKeySetsItsField) {
  const StateCase cases[] = {
      {"time: 12.5", kTime, 12.5},
      {"time:12.5", kTime, 12.5},
      {"P_X: 120.5", kX, 120.5},
      {"P_Y: 40", kY, 40},
      {"P_Z: -310.75", kZ, -310.75},
      {"P_X: 1\r\nP_W: 7", kX, 1},
      {"Team: 2", kFlags, BlueTeam},
      {"Team: -0.5", kFlags, BlueTeam},
      {"Team: 1\r\nTeam: 0", kFlags, 0},
      {"Team: 1\r\nTeam: nan", kFlags, 0},
      {"HASFLAG", kFlags, HasFlag},
      {"Hel: 87.9", kHealth, 87},
      {"Hel: -2.9", kHealth, -2},
      {"Veh: 76", kVehicle, 76},
      {"Fuel: 0.45", kFuel, 0.45f},
      {"Arm: 0.5", kArmour, 0.5},
      {"Amm: 10.9", kAmmo, 10},
      {"bom: 3", kBombs, 3},
      {"Gas: 4", kGas, 4},
      {"Gas: inf", kGas, kIntMax},
      {"Amm: -1e20", kAmmo, kIntMin},
      {"Hel: 5\r\nHel: nan", kHealth, 0},
      {"Hel: .5e1", kHealth, 5},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(c.field(SampleAfterLines(c.lines)), c.expected);
  }
}

TEST(StateLines, OrientationLinesSetTheirAxisComponent) {
  const gameeventtype s = SampleAfterLines(
      "ODX: 0.5\r\nODY: 0.25\r\nODZ: -1\r\nOUX: 2\r\nOUY: 3\r\nOUZ: 4\r\n"
      "ORX: 5\r\nORY: 6\r\nORZ: 7\r\nODW: 9\r\nOQX: 9");
  EXPECT_EQ(s.dir.x, 0.5f);
  EXPECT_EQ(s.dir.y, 0.25f);
  EXPECT_EQ(s.dir.z, -1.0f);
  EXPECT_EQ(s.up.x, 2.0f);
  EXPECT_EQ(s.up.y, 3.0f);
  EXPECT_EQ(s.up.z, 4.0f);
  EXPECT_EQ(s.right.x, 5.0f);
  EXPECT_EQ(s.right.y, 6.0f);
  EXPECT_EQ(s.right.z, 7.0f);
}

// Values come from a fixed column wherever the key stands, and a value
// that cannot be read there leaves the field as it was.
TEST(StateLines, ValuesComeFromTheirColumnOnly) {
  const StateCase cases[] = {
      {"12345Hel:", kHealth, 5},
      {"Hel: 5\r\nxxHel: 50", kHealth, 5},
      {"Hel: 5\r\nHel:", kHealth, 5},
      {"Hel: 5\r\nHel: abc", kHealth, 5},
      {"Veh: 7\r\nVeh: -", kVehicle, 7},
      {"Fuel:0.25", kFuel, 0.25},
      {"Fuel: 0.5\r\nFuel:", kFuel, 0.5},
      {"Team:1", kFlags, BlueTeam},
      {"Team: 1\r\nTeam: abc", kFlags, BlueTeam},
      {"Team: 1\r\nTeam:", kFlags, BlueTeam},
      {"time: 3\r\nXtime: 12.5", kTime, 3},
      {"time: 3\r\ntime=12.5", kTime, 3},
      {"time: 3\r\ntime:", kTime, 3},
      {"time: 3\r\ntime: x", kTime, 3},
      {"P_X: 8\r\nP_X:", kX, 8},
      {"P_X: 8\r\nP_X", kX, 8},
      {"P_X: 8\r\nP_X: -", kX, 8},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(c.field(SampleAfterLines(c.lines)), c.expected);
  }
}

TEST(StateLines, WithinTheStateChainOnlyTheEarliestKeyCounts) {
  const StateCase cases[] = {
      // "Team:" comes before "HASFLAG" and reads column 5.
      {"Team: 1 HASFLAG", kFlags, BlueTeam},
      {"HASFLAG Team: 1", kFlags, 0},
      // "Hel:" comes before "Veh:" and reads column 4 whatever follows.
      {"Veh: 7 Hel: 5", kHealth, 7},
      {"Veh: 7 Hel: 5", kVehicle, -1},
      {"Gas: 4 bom: 3 Amm: 2 Arm: 1", kArmour, 4},
      {"Gas: 4 bom: 3 Amm: 2 Arm: 1", kGas, 0},
      // Rows known by their columns do not end the handling.
      {"P_X: 5 Hel: 9", kX, 5},
      {"P_X: 5 Hel: 9", kHealth, 5},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(c.field(SampleAfterLines(c.lines)), c.expected);
  }
}

TEST(StateLines, TheFirstChainEndsTheHandling) {
  const StateCase cases[] = {
      {"time: 5 Hel: 9", kHealth, 0},
      {"time: 5 Hel: 9", kTime, 5},
      {"time: 5 Setting up: hello", kTime, 5},
      {"Setting up: Hel: 9", kHealth, 0},
      {"P_X: 5 time: 3", kX, 0},
      {"ODX: 5 Next Briefing=", kDirX, 1},
      {"P3X: 5 XANPlayDLG(sbrhas)", kPid, 5},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(c.field(SampleAfterLines(c.lines)), c.expected);
  }
  const LoadRun run = LoadText("time: 5 Setting up: hello\r\n");
  EXPECT_TRUE(run.EventLines().empty());
}

// Position lines need all four leading characters; a short line is
// never taken for one.
TEST(StateLines, FixedColumnKeysNeedTheWholeKey) {
  const LoadRun run = LoadText("P3\r\nP3Z\r\nP3Z:\r\nQ4Z: 1\r\nP4Z; 1\r\nPxZ: 1\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(run.store.EventList[0].pid, 3);
}

struct MessageCase {
  const char* line;
  bool processesMessages;
};

TEST(StateLines, LinesNoKeyHandlesLetThePlatformProcessMessages) {
  const MessageCase cases[] = {
      {"P3X: 1", true},           {"P_X: 1", true},
      {"ODX: 1", true},           {"pNr: 1", true},
      {"whatever", true},         {"Hel: 1", false},
      {"Team: 1", false},         {"HASFLAG", false},
      {"Gas: 1", false},          {"time: 1", false},
      {"P_X: 1 Hel: 2", false},   {"Setting up: x", false},
      {"SetScriptPath 7", false}, {"XANPlayDLG(sbrlost)", false},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.line);
    const LoadRun run = LoadText(c.line);
    EXPECT_EQ(run.sink.processMessagesCalls, c.processesMessages ? 1 : 0);
  }
}

TEST(StateLines, MessageProcessingIsToldHowFarTheLoadHasGot) {
  const std::string log = "whatever\r\nHel: 1\r\n";
  const LoadRun run = LoadText(log);
  EXPECT_EQ(run.sink.lastProgress.fileSize, log.size());
  EXPECT_GT(run.sink.lastProgress.bytesRead, 0u);
  EXPECT_LE(run.sink.lastProgress.bytesRead, log.size());
}

}  // namespace
}  // namespace vhr::test
