// When the pending sample is stored, what is reset afterwards, and which
// player id it is stored under.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

TEST(CommitRules, NumberedPositionLinesStoreAtTheZLine) {
  const LoadRun run = LoadText("P2X: 120.5\r\nP2Y: 40\r\nP2Z: -310.75\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  const gameeventtype& s = run.store.EventList[0];
  EXPECT_EQ(s.pid, 2);
  EXPECT_EQ(s.x, 120.5f);
  EXPECT_EQ(s.y, 40.0f);
  EXPECT_EQ(s.z, -310.75f);
}

TEST(CommitRules, HeightMinus100000OrNotANumberIsNeverStored) {
  for (const char* height : {"-100000", "-1e5", "-100000.001", "nan"}) {
    SCOPED_TRACE(height);
    const LoadRun run = LoadText(std::string("P2Y: ") + height + "\r\nP2Z: 1\r\npNr: 3\r\n");
    EXPECT_EQ(run.store.EventList.Count(), 0u);
  }
  // Just beside it in single precision is a height like any other.
  EXPECT_EQ(LoadText("P2Y: -99999.99\r\nP2Z: 1\r\n").store.EventList.Count(), 1u);
}

// The digit of a numbered position line is the player id whatever comes
// after it; the Z line stores even when its own value cannot be read.
TEST(CommitRules, NumberedPositionLinesSetThePlayerId) {
  const LoadRun run = LoadText("P7W: 1\r\nP_Z: 4\r\nP3Z: x\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(run.store.EventList[0].pid, 3);
  EXPECT_EQ(run.store.EventList[0].z, 4.0f);
}

TEST(CommitRules, PlayerNumberLinesStoreThePreviousPlayersBlock) {
  const LoadRun run = LoadText(
      "pNr: 3\r\nP_Y: 1\r\nVeh: 76\r\nHASFLAG\r\nFuel: 0.5\r\n"
      "pNr: 4.9\r\nHel: 9\r\n"
      "pNr: 0\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 2u);
  const gameeventtype& first = run.store.EventList[0];
  EXPECT_EQ(first.pid, 3);
  EXPECT_EQ(first.vehicle, 76);
  EXPECT_TRUE(first.HasTheFlag());
  EXPECT_EQ(first.fuel, 0.5f);
  const gameeventtype& second = run.store.EventList[1];
  EXPECT_EQ(second.pid, 4);
  EXPECT_EQ(second.vehicle, -1);
  EXPECT_FALSE(second.HasTheFlag());
  EXPECT_EQ(second.fuel, 0.0f);
  EXPECT_EQ(second.health, 9);
}

TEST(CommitRules, ABlockThatIsNotStoredResetsNothing) {
  const LoadRun run = LoadText(
      "pNr: 3\r\nVeh: 76\r\nHASFLAG\r\nFuel: 0.5\r\nHel: 40\r\nP_Y: -100000\r\n"
      "pNr: 4\r\nP_Y: 2\r\n"
      "pNr: 5\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  const gameeventtype& s = run.store.EventList[0];
  EXPECT_EQ(s.pid, 4);
  EXPECT_EQ(s.vehicle, 76);
  EXPECT_TRUE(s.HasTheFlag());
  EXPECT_EQ(s.fuel, 0.5f);
  EXPECT_EQ(s.health, 40);  // a block without "Hel:" keeps the one before
}

TEST(CommitRules, AZLineStoreResetsNothing) {
  const LoadRun run = LoadText("Veh: 5\r\nHASFLAG\r\nFuel: 0.5\r\nP1Z: 0\r\nP1Z: 1\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 2u);
  EXPECT_EQ(run.store.EventList[1].vehicle, 5);
  EXPECT_TRUE(run.store.EventList[1].HasTheFlag());
  EXPECT_EQ(run.store.EventList[1].fuel, 0.5f);
}

TEST(CommitRules, TheLastBlockIsDroppedAtTheEnd) {
  const LoadRun run = LoadText("pNr: 1\r\nP_Y: 1\r\npNr: 2\r\nP_Y: 5\r\nHel: 3\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(run.store.EventList[0].pid, 1);
}

struct PlayerNumberCase {
  const char* value;
  int32_t pid;  // of the block that follows the line
};

// A number that cannot be an id gives -1, so the next block is not stored
// under the previous player's id.
TEST(CommitRules, PlayerNumbersAreTruncatedOrGiveNoPlayer) {
  const PlayerNumberCase cases[] = {
      {"4.9", 4},
      {"-2.9", -2},
      {"-5", -5},
      {"15", 15},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483520", 2147483520},
      {"2147483647", -1},
      {"1e10", -1},
      {"-3e9", -1},
      {"nan", -1},
      {"inf", -1},
      {"abc", -1},
      {"", -1},
      {"-", -1},
  };
  for (const PlayerNumberCase& c : cases) {
    SCOPED_TRACE(c.value);
    const LoadRun run =
        LoadText(std::string("pNr: 3\r\npNr: ") + c.value + "\r\nP_Y: 1\r\npNr: 0\r\n");
    if (c.pid == -1) {
      EXPECT_EQ(run.store.EventList.Count(), 1u);  // only player 3's block
    } else {
      ASSERT_EQ(run.store.EventList.Count(), 2u);
      EXPECT_EQ(run.store.EventList[1].pid, c.pid);
    }
  }
}

TEST(CommitRules, AnUnreadablePlayerNumberStillStoresAndResets) {
  const LoadRun run = LoadText("pNr: 3\r\nVeh: 2\r\npNr: x\r\nP_Y: 1\r\nP4Z: 0\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 2u);
  EXPECT_EQ(run.store.EventList[0].pid, 3);
  EXPECT_EQ(run.store.EventList[1].vehicle, -1);
}

TEST(CommitRules, SamplesStartFromTheLoadsStartValues) {
  const LoadRun run = LoadText("P1Z: 5\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 1u);
  const gameeventtype& s = run.store.EventList[0];
  EXPECT_EQ(s.time, 0.0f);
  EXPECT_EQ(s.x, 0.0f);
  EXPECT_EQ(s.y, 0.0f);
  EXPECT_EQ(s.armour, 0.0f);
  EXPECT_EQ(s.flags, 0);
  EXPECT_EQ(s.fuel, 0.0f);
  EXPECT_EQ(s.vehicle, -1);
  EXPECT_EQ(s.health, 0);
  EXPECT_EQ(s.eventCount, 0);
  EXPECT_EQ(s.dir.x, 1.0f);
  EXPECT_EQ(s.up.y, 1.0f);
  EXPECT_EQ(s.right.z, 1.0f);
}

TEST(CommitRules, EverySampleCarriesTheEventCountBeforeIt) {
  const LoadRun run = LoadText(
      "P1Z: 0\r\nSetting up: a\r\nXANPlayDLG(sbrlost)\r\nP1Z: 0\r\nNext Briefing=         go\r\n"
      "P1Z: 0\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 3u);
  EXPECT_EQ(run.store.EventList[0].eventCount, 0);
  EXPECT_EQ(run.store.EventList[1].eventCount, 2);
  EXPECT_EQ(run.store.EventList[2].eventCount, 3);
}

}  // namespace
}  // namespace vhr::test
