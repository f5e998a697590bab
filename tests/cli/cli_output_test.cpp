// The exact output of each command on a small log of player blocks that
// holds NaN and infinite positions, flags, an id outside the name table, a
// Latin-1 name and a UTF-8 name.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <fstream>
#include <string>

#include "cli/cli_run_helpers.h"

namespace vhr::cli::test_support {
namespace {

const std::string kBlocksLog = DataFile("cli_blocks.log");
const std::string kNoSamplesLog = DataFile("cli_no_samples.log");

// Maps are looked for in an empty directory unless a test puts one there.
class CliOutputTest : public ::testing::Test {
 protected:
  // Arguments are taken by value, so appending --maps and the scratch path changes only this copy.
  // Because they come after the caller's arguments, every run in this fixture reads maps from
  // maps_.
  CliRun Run(std::vector<std::string> args) {
    args.push_back("--maps");
    args.push_back(maps_.Path().string());
    return RunCliWith(args);
  }
  // gtest builds a new fixture for each test, so each test starts with a fresh maps_ directory
  // that is removed when the test ends.
  ScratchDir maps_;
};

// Traces the whole events stream: open, the level name and number, each event numbered to width 3
// with its time, the entry count, then Closing. The Latin-1 and the UTF-8 join names both come out
// as the same UTF-8 bytes for é.
TEST_F(CliOutputTest, EventsListTheEventLogFromOpenToClosing) {
  const CliRun run = Run({"events", kBlocksLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Open File\n"
            "Level Name:\n"
            "Cinder Flats \n"
            "Level No:\n"
            "128\n"
            "#   1 (10.5secs) Capture the flag\n"
            "#   2 (10.5secs)  Host has joined the game\n"
            "#   3 (10.5secs)  Ren\xC3\xA9 has joined the game\n"
            "#   4 (11.5secs)  Jos\xC3\xA9 has joined the game\n"
            "#   5 (11.5secs) Replay: Red Team has stolen the Flag\n"
            "Entries:\n"
            "5\n"
            "Closing\n");
}

// The map for level 128 is not in the empty maps_ directory. The summary still succeeds with exit
// status 0 and no map, and the missing file is named on stderr.
TEST_F(CliOutputTest, MissingMapIsNotedOnOneLineAndTheLoadGoesOn) {
  const CliRun run = Run({"summary", kBlocksLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("map128 - cinder flats.bmp"), std::string::npos) << run.err;
  // The first newline must be the last character, so stderr holds exactly one line. The find above
  // makes sure that line is not empty.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.out.find("\"map_index\": -1,\n  \"map_file\": null,"), std::string::npos);
}

// Two SetScriptPath lines for the same level each print a Level No pair on stdout. The missing map
// for that level is still reported only once on stderr.
TEST_F(CliOutputTest, AMapMissingForTwoLevelLinesIsNotedOnce) {
  ScratchDir logs;
  const std::string log = logs / "twice.log";
  // The temporary ofstream is flushed and closed at the end of this statement, before Run reads
  // the file. Binary mode keeps each \r\n exactly as written.
  std::ofstream(log, std::ios::binary) << "SetScriptPath Level128\\Scripts\\\r\nP1Z: 1\r\n"
                                          "SetScriptPath Level128\\Scripts\\\r\nP1Z: 2\r\n";
  const CliRun run = Run({"events", log});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Open File\nLevel No:\n128\nLevel No:\n128\nEntries:\n2\nClosing\n");
  EXPECT_NE(run.err.find("map128 - cinder flats.bmp"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST_F(CliOutputTest, SamplesAsCsv) {
  const CliRun run = Run({"samples", kBlocksLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "time,pid,x,y,z,dir_x,dir_y,dir_z,up_x,up_y,up_z,right_x,right_y,right_z,fuel,armour,"
            "eventCount,health,ammo,bombs,gas,vehicle,flags\n"
            "10.5,0,120.5,40,-310.75,0.5,0,0,0,1,0,0,0,1,0.449999988,0.5,3,87,120,3,2,76,3\n"
            "11.5,1,nan,inf,-inf,0.5,0,0,0,1,0,0,0,1,0,0.5,4,87,120,3,2,-1,0\n"
            "12,3,nan,12.3999996,-inf,0.5,0,0,0,1,0,0,0,1,0,0.5,5,87,120,3,2,-1,0\n"
            "12,20,1,12.3999996,-inf,0.5,0,0,0,1,0,0,0,1,0,0.5,5,87,120,3,2,-1,0\n"
            "13.25,0,2,12.3999996,-inf,0.5,0,0,0,1,0,0,0,1,0,0.5,5,87,120,3,2,-1,0\n");
}

// JSON has no literal for NaN or infinity, so those three values become the quoted strings "nan",
// "inf" and "-inf". Every other number stays bare.
TEST_F(CliOutputTest, SamplesAsJsonLinesQuoteNanAndInfinities) {
  const CliRun run = Run({"samples", kBlocksLog, "--format", "jsonl"});
  EXPECT_EQ(run.status, 0);
  const std::string first = run.out.substr(0, run.out.find('\n') + 1);
  EXPECT_EQ(
      first,
      "{\"time\":10.5,\"pid\":0,\"x\":120.5,\"y\":40,\"z\":-310.75,\"dir_x\":0.5,\"dir_y\":0,"
      "\"dir_z\":0,\"up_x\":0,\"up_y\":1,\"up_z\":0,\"right_x\":0,\"right_y\":0,\"right_z\":1,"
      "\"fuel\":0.449999988,\"armour\":0.5,\"eventCount\":3,\"health\":87,\"ammo\":120,"
      "\"bombs\":3,\"gas\":2,\"vehicle\":76,\"flags\":3}\n");
  // second is the index just past the first newline. The substring length runs through the second
  // newline, so the second record is compared together with its line end.
  const size_t second = run.out.find('\n') + 1;
  EXPECT_EQ(run.out.substr(second, run.out.find('\n', second) + 1 - second),
            "{\"time\":11.5,\"pid\":1,\"x\":\"nan\",\"y\":\"inf\",\"z\":\"-inf\",\"dir_x\":0.5,"
            "\"dir_y\":0,\"dir_z\":0,\"up_x\":0,\"up_y\":1,\"up_z\":0,\"right_x\":0,\"right_y\":0,"
            "\"right_z\":1,\"fuel\":0,\"armour\":0.5,\"eventCount\":4,\"health\":87,\"ammo\":120,"
            "\"bombs\":3,\"gas\":2,\"vehicle\":-1,\"flags\":0}\n");
  // Five newlines means one object per sample, matching the five CSV rows, with no trailing blank
  // line.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5);
}

// total is last_time minus first_time: 13.25 - 10.5 = 2.75. names always lists all 16 slots, with
// only slots 1 and 2 renamed by joins. players lists only ids that have samples, in ascending
// order. Id 2 joined but has no samples, so it is absent. Id 20 lies outside the table, so its
// name is null.
TEST_F(CliOutputTest, SummaryOfALogWithSamples) {
  const CliRun run = Run({"summary", kBlocksLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\n"
            "  \"samples\": 5,\n"
            "  \"events\": 5,\n"
            "  \"level\": 128,\n"
            "  \"map_index\": -1,\n"
            "  \"map_file\": null,\n"
            "  \"first_time\": \"10.5\",\n"
            "  \"last_time\": \"13.25\",\n"
            "  \"total\": \"2.75\",\n"
            "  \"names\": [\"P0\", \" Ren\xC3\xA9\", \" Jos\xC3\xA9\", \"P3\", \"P4\", \"P5\", "
            "\"P6\", \"P7\", \"P8\", \"P9\", \"PA\", \"PB\", \"PC\", \"PD\", \"PE\", \"PF\"],\n"
            "  \"players\": [\n"
            "    {\"id\": 0, \"name\": \"P0\", \"samples\": 2, \"first_time\": \"10.5\", "
            "\"last_time\": \"13.25\"},\n"
            "    {\"id\": 1, \"name\": \" Ren\xC3\xA9\", \"samples\": 1, \"first_time\": \"11.5\", "
            "\"last_time\": \"11.5\"},\n"
            "    {\"id\": 3, \"name\": \"P3\", \"samples\": 1, \"first_time\": \"12\", "
            "\"last_time\": \"12\"},\n"
            "    {\"id\": 20, \"name\": null, \"samples\": 1, \"first_time\": \"12\", "
            "\"last_time\": \"12\"}\n"
            "  ]\n"
            "}\n");
}

// With no samples, both times are null but total is the string "0". players is empty while names
// still holds every default.
TEST_F(CliOutputTest, SummaryOfALogWithoutSamplesHasNullTimes) {
  const CliRun run = Run({"summary", kNoSamplesLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");  // level 7 has no map, so nothing is looked for
  EXPECT_EQ(run.out,
            "{\n"
            "  \"samples\": 0,\n"
            "  \"events\": 1,\n"
            "  \"level\": 7,\n"
            "  \"map_index\": -1,\n"
            "  \"map_file\": null,\n"
            "  \"first_time\": null,\n"
            "  \"last_time\": null,\n"
            "  \"total\": \"0\",\n"
            "  \"names\": [\"P0\", \"P1\", \"P2\", \"P3\", \"P4\", \"P5\", \"P6\", \"P7\", \"P8\", "
            "\"P9\", \"PA\", \"PB\", \"PC\", \"PD\", \"PE\", \"PF\"],\n"
            "  \"players\": []\n"
            "}\n");
}

// CSV writes its header even with no rows. JSONL has no header line, so it writes nothing at all.
TEST_F(CliOutputTest, SamplesOfALogWithoutSamplesIsTheHeaderAlone) {
  EXPECT_EQ(Run({"samples", kNoSamplesLog}).out,
            "time,pid,x,y,z,dir_x,dir_y,dir_z,up_x,up_y,up_z,right_x,right_y,right_z,fuel,armour,"
            "eventCount,health,ammo,bombs,gas,vehicle,flags\n");
  EXPECT_EQ(Run({"samples", kNoSamplesLog, "--format", "jsonl"}).out, "");
}

// The map is saved under the exact file name the missing-map note reports. ASSERT stops the test
// if the save fails, since the rest would then mean nothing. With this single file found, the map
// index is 0 and stderr stays empty.
TEST_F(CliOutputTest, MapFoundInTheMapDirectoryIsSelected) {
  QImage map(40, 30, QImage::Format_RGB32);
  map.fill(Qt::darkGreen);
  ASSERT_TRUE(map.save(QString::fromStdString(maps_ / "map128 - cinder flats.bmp"), "BMP"));
  const CliRun run = Run({"summary", kBlocksLog});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\"map_index\": 0,\n  \"map_file\": \"map128 - cinder flats.bmp\","),
            std::string::npos)
      << run.out;
}

// Two paths cannot be read as logs: one that does not exist, and a directory (maps_ itself).
// events still prints Open File and then the error line on stdout. samples and summary print
// nothing on stdout. All three exit with status 1 and name the path on stderr.
TEST_F(CliOutputTest, UnopenableLogGivesTheTwoLinesAndExitStatusOne) {
  for (const std::string& path : {maps_ / "no-such.log", maps_.Path().string()}) {
    const CliRun events = Run({"events", path});
    EXPECT_EQ(events.status, 1) << path;
    EXPECT_EQ(events.out, "Open File\nError Opening File\n") << path;
    EXPECT_NE(events.err.find(path), std::string::npos) << events.err;
    EXPECT_EQ(events.err.find('\n'), events.err.size() - 1) << events.err;
    for (const char* command : {"samples", "summary"}) {
      const CliRun run = Run({command, path});
      EXPECT_EQ(run.status, 1) << command << " " << path;
      EXPECT_EQ(run.out, "") << command << " " << path;
      EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace vhr::cli::test_support
