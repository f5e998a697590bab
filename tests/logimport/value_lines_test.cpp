// Position, axis, state and player number lines in every form: a plain
// number after the key, and the forms around it (blanks, exponents, more
// keys on the line, long or broken numbers) that the general handling of
// lines reads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

struct ValueCase {
  const char* line;
  Field field;
  double expected;
};

// The line inside a block of player 5; the closing "pNr:" line stores it.
gameeventtype SampleAfter(const std::string& line) {
  const LoadRun run = LoadText("pNr:5\r\n" + line + "\r\npNr:0\r\n");
  EXPECT_EQ(run.store.EventList.Count(), 1u);
  if (run.store.EventList.Count() != 1) return {};
  return run.store.EventList[0];
}

TEST(ValueLines, EachFormReadsAsTheLineRulesSay) {
  const ValueCase cases[] = {
      {"P_X:-3888.42", kX, -3888.42f},
      {"P_Y:114.37", kY, 114.37f},
      {"P_Z:12345678", kZ, 12345678},
      {"P_Z:99999999", kZ, 1e8f},
      {"ODX:0.7781", kDirX, 0.7781f},
      {"OUY:-0.0125", kUpY, -0.0125f},
      {"ORZ:1234567.", kRightZ, 1234567},
      {"ORZ:-.5", kRightZ, -0.5},
      {"P_X:7", kX, 7},
      {"P_X: 120.5", kX, 120.5},
      {"ODX:1e2", kDirX, 100},
      {"ODX:12.5.5", kDirX, 12.5},
      {"ODX:-", kDirX, 1},
      {"ODX:.", kDirX, 1},
      {"ODX:--1.5", kDirX, 1},
      {"P_X:123456789012", kX, 123456789012.0f},
      {"P_W:12.5", kX, 0},
      {"OQX:12.5", kDirX, 1},
      {"ODW:12.5", kDirX, 1},
      // Other keys on the line are still found.
      {"P_X:12.5Hel:40", kX, 12.5},
      {"P_X:12.5Hel:40", kHealth, 12},
      {"OUY:2.5time:9", kUpY, 1},
      {"OUY:2.5time:9", kTime, 0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.field(SampleAfter(c.line)), static_cast<double>(static_cast<float>(c.expected)));
  }
}

TEST(ValueLines, StateKeysReadTheirValueInEachForm) {
  const ValueCase cases[] = {
      {"Hel:100.0", kHealth, 100},
      {"Hel:87.9", kHealth, 87},
      {"Hel:-2.9", kHealth, -2},
      {"Hel: 50", kHealth, 50},
      {"Hel:5e1", kHealth, 50},
      {"Team:1", kFlags, BlueTeam},
      {"Team:-0.5", kFlags, BlueTeam},
      {"Team:1\r\nTeam:0", kFlags, 0},
      {"Team:1HASFLAG", kFlags, BlueTeam},
      {"Fuel:0.997", kFuel, 0.997f},
      {"Fuel:1", kFuel, 1},
      {"Arm:1.000", kArmour, 1},
      {"Amm:164", kAmmo, 164},
      {"bom:3", kBombs, 3},
      {"Gas:2", kGas, 2},
      {"Veh:76", kVehicle, 76},
      {"Veh:-", kVehicle, -1},
      // "Hel:" comes before "Gas:" in the state chain and reads column 4.
      {"Gas:3Hel:50", kHealth, 3},
      {"Gas:3Hel:50", kGas, 0},
      {"Hel:50Gas:3", kGas, 0},
      {"Hel:5.5.5", kHealth, 5},
      {"Hel:", kHealth, 0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.field(SampleAfter(c.line)), static_cast<double>(static_cast<float>(c.expected)));
  }
}

TEST(ValueLines, PlayerNumbersInEachForm) {
  const std::pair<const char*, int32_t> cases[] = {
      {"pNr:7", 7}, {"pNr:3.9", 3}, {"pNr: 4", 4}, {"pNr:1e1", 10}, {"pNr:12345678", 12345678},
  };
  for (const auto& [line, pid] : cases) {
    SCOPED_TRACE(line);
    const LoadRun run = LoadText(std::string(line) + "\r\nP_Y:5\r\npNr:0\r\n");
    ASSERT_EQ(run.store.EventList.Count(), 1u);
    EXPECT_EQ(run.store.EventList[0].pid, pid);
  }
  // An unreadable number stores the block after it under no player: only
  // player 4's sample, committed by that line, is kept.
  const LoadRun run = LoadText("pNr:4\r\npNr:-\r\nP_Y:5\r\npNr:0\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(run.store.EventList[0].pid, 4);
}

TEST(ValueLines, AMinusZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(SampleAfter("P_X:-0.00").x));
  EXPECT_FALSE(std::signbit(SampleAfter("P_X:0.00").x));
}

// Lines that no state key recognises let the platform process messages,
// one call each, however they are read.
TEST(ValueLines, EachLetsThePlatformProcessMessages) {
  const LoadRun run = LoadText("P_X:1.5\r\nODY:-2.25\r\nP_Z: 3\r\nORX:1e1\r\n");
  EXPECT_EQ(run.sink.processMessagesCalls, 4);
  // Player number lines do too; state lines do not.
  const LoadRun block = LoadText("pNr:1\r\nHel:5.5\r\nTeam:1\r\nGas: 2\r\npNr: 2\r\n");
  EXPECT_EQ(block.sink.processMessagesCalls, 2);
}

}  // namespace
}  // namespace vhr::test
