// Level name and level number lines, and the map each level number selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

using Lines = std::vector<std::string>;

// The two lines a level name line writes.
Lines LevelNameLines(const std::string& line) {
  // The load writes one line before the level's lines and three after them: "Entries:", the count
  // and "Closing". Dropping those leaves the two lines, for example {"Open File", "Level Name:",
  // name, "Entries:", "0", "Closing"} gives {"Level Name:", name}.
  const LoadRun run = LoadText(line + "\r\n");
  return {run.sink.eventLog.begin() + 1, run.sink.eventLog.end() - 3};
}

// The name is taken from column 26 up to the first "MultiplayType" found from there on, or up to
// the end. Column 26 is counted whatever precedes it: in "GotMultiplayerInfo MultiplayType=CTF,
// Cinder" the word starts at column 19, so column 26 falls on its "a" and the name is "ayType=CTF,
// Cinder". A line shorter than 26 gives an empty name, and bytes beyond ASCII stay as they are.
TEST(LevelLines, LevelNameRunsFromColumn26ToMultiplayType) {
  struct NameCase {
    std::string line;
    std::string name;
  };
  //                      0         1         2     26
  //                      0123456789012345678901234567
  const std::string head = "GotMultiplayerInfo level: ";
  const NameCase cases[] = {
      {head + "Cinder Flats MultiplayType=CTF", "Cinder Flats "},
      {head + "Cinder Flats", "Cinder Flats"},
      {head + "MultiplayType", ""},
      {"GotMultiplayerInfo MultiplayType=CTF, Cinder", "ayType=CTF, Cinder"},
      {"GotMultiplayerInfo level:", ""},
      {"GotMultiplayerInfo", ""},
      {head + "A MultiplayType B MultiplayType", "A "},
      {head + "Zo\xEB's {Arena}", "Zo\xEB's {Arena}"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LevelNameLines(c.line), (Lines{"Level Name:", c.name}));
  }
}

// The line holds the level-name, level-number, time and message texts at once. Only the level name
// is acted on: LevelNo stays -1 and no event line is written.
TEST(LevelLines, LevelNameComesBeforeEveryOtherKey) {
  const LoadRun run = LoadText("SetScriptPath GotMultiplayerInfo time: 5 Setting up: x\r\n");
  EXPECT_EQ(run.sink.eventLog[1], "Level Name:");
  EXPECT_EQ(run.store.LevelNo, -1);
  EXPECT_TRUE(run.EventLines().empty());
}

struct LevelCase {
  std::string line;
  int32_t levelNo;
};

// The number is read from column 19 of the line, not from the end of the key. Leading blanks and a
// plus sign are allowed. In "xx SetScriptPath 128" column 19 holds the "8", and in
// "SetScriptPath(lvl)12" it holds the "2". The value 4294967295 is expected to give -1.
TEST(LevelLines, LevelNumberIsReadAtColumn19) {
  //                               0         1        19
  //                               01234567890123456789
  const LevelCase cases[] = {
      {"SetScriptPath(lvl) 128", 128},       {"SetScriptPath(lvl)   133 rest", 133},
      {"SetScriptPath(lvl) +7", 7},          {"SetScriptPath(lvl) -5", -5},
      {"SetScriptPath(lvl) 4294967295", -1}, {"SetScriptPath(lvl)12", 2},
      {"xx SetScriptPath 128", 8},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.line);
    const LoadRun run = LoadText(c.line + "\r\n");
    EXPECT_EQ(run.store.LevelNo, c.levelNo);
    EXPECT_EQ(run.sink.eventLog[1], "Level No:");
    EXPECT_EQ(run.sink.eventLog[2], std::to_string(c.levelNo));
  }
}

// With no digits at column 19, the level read earlier (133) stays. The log still writes the label
// and that kept number, and the map is asked for again, which makes two map loads in all.
TEST(LevelLines, AnUnreadableLevelNumberKeepsTheLevelAndStillSelects) {
  for (const std::string line : {"SetScriptPath", "SetScriptPath(lvl) ", "SetScriptPath(lvl) x"}) {
    SCOPED_TRACE(line);
    LoadRun run = LoadText("SetScriptPath(lvl) 133\r\n");
    // Clearing the log leaves only the second load's lines to compare.
    run.sink.eventLog.clear();
    run.Load(line + "\r\n");
    EXPECT_EQ(run.store.LevelNo, 133);
    EXPECT_EQ(run.sink.eventLog,
              (Lines{"Open File", "Level No:", "133", "Entries:", "0", "Closing"}));
    EXPECT_EQ(run.sink.mapLoads.size(), 2u);
  }
}

// Level 128 selects map index 0. Its file is loaded into maps[0] and its calibration is reported
// once, as four strings.
TEST(LevelLines, AKnownLevelLoadsItsMapAndShowsItsCalibration) {
  const LoadRun run = LoadText("SetScriptPath(lvl) 128\r\n");
  EXPECT_EQ(run.store.MapIndex, 0);
  EXPECT_EQ(run.sink.mapLoads, Lines{"map128 - cinder flats.bmp"});
  EXPECT_NE(run.maps[0].bitmap, nullptr);
  EXPECT_EQ(run.sink.calibrations, (std::vector<Calibration>{{"770", "770", "20", "20"}}));
  EXPECT_EQ(run.sink.loadedMaps, 1);
  EXPECT_TRUE(run.result.mapFailures.empty());
}

// The index is still chosen (133 gives 1), but no file is asked for. Listing the file as missing
// proves this: a request for it would have recorded a failure. The sample line is still stored.
TEST(LevelLines, AReaderThatWantsNoMapsGetsTheMapIndexAlone) {
  LoadRun run;
  run.sink.wantsMaps = false;
  run.sink.missingMaps.insert("map133 - stonekeep.bmp");  // would fail if it were asked for
  run.Load("SetScriptPath(lvl) 133\r\nP1Z: 0\r\n");
  EXPECT_EQ(run.store.LevelNo, 133);
  EXPECT_EQ(run.store.MapIndex, 1);
  EXPECT_TRUE(run.sink.mapLoads.empty());
  EXPECT_EQ(run.maps[1].bitmap, nullptr);
  EXPECT_TRUE(run.result.mapFailures.empty());
  EXPECT_TRUE(run.sink.calibrations.empty());
  EXPECT_EQ(run.sink.loadedMaps, 0);
  EXPECT_EQ(run.store.EventList.Count(), 1u);
}

// Each number line selects its map in turn, and both files and both calibrations are reported in
// the order of the lines.
TEST(LevelLines, EveryLevelNumberLineSelectsAgain) {
  const LoadRun run = LoadText("SetScriptPath(lvl) 128\r\nSetScriptPath(lvl) 133\r\n");
  EXPECT_EQ(run.store.LevelNo, 133);
  EXPECT_EQ(run.store.MapIndex, 1);
  EXPECT_EQ(run.sink.mapLoads, (Lines{"map128 - cinder flats.bmp", "map133 - stonekeep.bmp"}));
  EXPECT_EQ(run.sink.calibrations,
            (std::vector<Calibration>{{"770", "770", "20", "20"}, {"570", "800", "15", "15"}}));
  EXPECT_EQ(run.sink.loadedMaps, 2);
}

// Level 7 has no map: MapIndex becomes -1, nothing more is loaded or reported, and the sample is
// still stored.
TEST(LevelLines, ALevelWithoutAMapKeepsTheCalibration) {
  LoadRun run = LoadText("SetScriptPath(lvl) 128\r\n");
  run.Load("SetScriptPath(lvl) 7\r\nP1Z: 0\r\n");
  EXPECT_EQ(run.store.LevelNo, 7);
  EXPECT_EQ(run.store.MapIndex, -1);
  EXPECT_EQ(run.sink.calibrations.size(), 1u);
  EXPECT_EQ(run.sink.mapLoads.size(), 1u);
  EXPECT_EQ(run.store.EventList.Count(), 1u);
}

// The failure carries the file name and a reason text. MapIndex is -1, no calibration is reported,
// and the lines after the level line are still read into a sample and a message line.
TEST(LevelLines, AMapThatCannotBeLoadedIsReportedAndTheLoadGoesOn) {
  LoadRun run;
  run.sink.missingMaps.insert("map128 - cinder flats.bmp");
  run.Load("SetScriptPath(lvl) 128\r\nP1Z: 0\r\nSetting up: later\r\n");
  EXPECT_EQ(run.store.LevelNo, 128);
  EXPECT_EQ(run.store.MapIndex, -1);
  EXPECT_EQ(run.maps[0].bitmap, nullptr);
  ASSERT_EQ(run.result.mapFailures.size(), 1u);
  EXPECT_EQ(run.result.mapFailures[0].fileName, "map128 - cinder flats.bmp");
  EXPECT_EQ(run.result.mapFailures[0].reason, "No such file or directory");
  EXPECT_TRUE(run.sink.calibrations.empty());
  EXPECT_EQ(run.sink.loadedMaps, 0);
  EXPECT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(run.EventLines(), Lines{"#   1 (0.0secs)  later"});
}

// A failed reload of the same map clears the bitmap left by the earlier load.
TEST(LevelLines, AFailedReloadDropsTheEarlierBitmap) {
  LoadRun run = LoadText("SetScriptPath(lvl) 128\r\n");
  ASSERT_NE(run.maps[0].bitmap, nullptr);
  run.sink.missingMaps.insert("map128 - cinder flats.bmp");
  run.Load("SetScriptPath(lvl) 128\r\n");
  EXPECT_EQ(run.maps[0].bitmap, nullptr);
  EXPECT_EQ(run.store.MapIndex, -1);
}

// A second load with no level line keeps level 133 and index 1, and asks for no map.
TEST(LevelLines, ALogWithoutALevelKeepsThePreviousLevelAndMap) {
  LoadRun run = LoadText("SetScriptPath(lvl) 133\r\n");
  run.Load("P1Z: 0\r\n");
  EXPECT_EQ(run.store.LevelNo, 133);
  EXPECT_EQ(run.store.MapIndex, 1);
  EXPECT_EQ(run.sink.mapLoads.size(), 1u);
}

}  // namespace
}  // namespace vhr::test
