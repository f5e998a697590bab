// vhreplay-cli stats on small logs whose figures are worked out by hand,
// in both forms, over several logs read in parallel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "tools/match_generator.h"

namespace vhr::cli::test_support {
namespace {

// One player block: the "pNr:" line stores the block before it, so a log of
// blocks ends with one more "pNr:" line. Vehicle and flag reset with every
// stored block; team and health carry over unless set.
std::string Block(int pid, const std::string& time, const std::string& x, const std::string& z,
                  const std::string& lines = "") {
  return "pNr:" + std::to_string(pid) + "\ntime:" + time + "\nP_X:" + x + "\nP_Y:0\nP_Z:" + z +
         "\n" + lines;
}

// Player 0 (samples S0 to S10) with player 1 and player 20 in between; a
// pair is two consecutive samples of one player, whoever comes between.
//   S0-S1   t 0-1,   (0,0)-(3,4):   dt 1, d 5, on foot
//   S1-S2   t 1-3,   (3,4)-(3,10):  dt 2, d 6, on foot (S1's vehicle counts)
//   S2-S3   t 3-4,   no move:       dt 1, d 0, Tank-Green
//   S3-S4   t 4-5,   (3,10)-(9,18): dt 1, d 10, Tank-Green, S3 has the flag
//   S4-S5   t 5-6,   (9,18)-(9,20): dt 1, d 2, "Truck " (blank dropped), flag
//   S5-S6   t 6-12:  a gap of 6 s, an absence
//   S6-S7   t 12-11: backwards, not counted
//   S7-S8, S8-S9: S8's x is NaN, not counted
//   S9-S10  t 13-13, (0,0)-(6,8):   dt 0, d 10, on foot; no speed from it
// Health is lowest (30) at S7; the team is blue at S0 only.
// Player 1: Q0-Q1 t 100-102, (0,0)-(0,-5), vehicle 999 ("Unk"); Q2's time
// is NaN, so its last time is not a number. It is named by a join read
// while player 0's block is pending. Player 20 has one sample and no name.
const std::string kMatch =
    Block(0, "0", "0", "0", "Team:1\nHel:100\n") +
    Block(1, "100", "0", "0", "Team:0\nHel:100\nVeh:999\n") +
    Block(0, "1", "3", "4", "Team:0\nHel:90\nSetting up message:Bo, \"B\" has joined the game\n") +
    Block(0, "3", "3", "10", "Hel:80\nVeh:76\n") +
    Block(1, "102", "0", "-5", "Team:1\nHel:100\nVeh:999\n") +
    Block(0, "4", "3", "10", "Team:0\nHel:80\nVeh:76\nHASFLAG\n") +
    Block(0, "5", "9", "18", "Hel:70\nVeh:221\nHASFLAG\n") + Block(0, "6", "9", "20", "Hel:70\n") +
    Block(20, "7", "1", "1", "Hel:100\n") + Block(0, "12", "9", "20", "Hel:60\n") +
    Block(1, "nan", "0", "0", "Team:1\nHel:100\n") + Block(0, "11", "0", "0", "Team:0\nHel:30\n") +
    Block(0, "12", "nan", "0", "Hel:55\n") + Block(0, "13", "0", "0", "Hel:45\n") +
    Block(0, "13", "6", "8", "Hel:40\n") + "pNr:0\n";

std::string JsonRecords(const std::string& log) {
  return "  {\"log\": \"" + log +
         "\", \"id\": 0, \"name\": \"P0\", \"team\": \"red\", \"samples\": 11, "
         "\"first_time\": 0, \"last_time\": 13, \"lowest_health\": 30, \"active_time\": 6, "
         "\"distance\": 33, \"top_speed\": 10, \"flag_time\": 2, \"time_by_vehicle\": "
         "{\"Tank-Green\": 2, \"Truck\": 1, \"on foot\": 3}},\n"
         "  {\"log\": \"" +
         log +
         "\", \"id\": 1, \"name\": \"Bo, \\\"B\\\"\", \"team\": \"blue\", \"samples\": 3, "
         "\"first_time\": 100, \"last_time\": null, \"lowest_health\": 100, \"active_time\": 2, "
         "\"distance\": 5, \"top_speed\": 2.5, \"flag_time\": 0, \"time_by_vehicle\": "
         "{\"Unk\": 2}},\n"
         "  {\"log\": \"" +
         log +
         "\", \"id\": 20, \"name\": null, \"team\": \"red\", \"samples\": 1, "
         "\"first_time\": 7, \"last_time\": 7, \"lowest_health\": 100, \"active_time\": 0, "
         "\"distance\": 0, \"top_speed\": 0, \"flag_time\": 0, \"time_by_vehicle\": {}}";
}

constexpr const char* kCsvHeader =
    "log,id,name,team,samples,first_time,last_time,lowest_health,active_time,distance,"
    "top_speed,flag_time,time_on_foot,time_in_vehicle\n";

std::string CsvRows(const std::string& log) {
  return log + ",0,P0,red,11,0,13,30,6,33,10,2,3,3\n" + log +
         ",1,\"Bo, \"\"B\"\"\",blue,3,100,,100,2,5,2.5,0,0,2\n" + log +
         ",20,,red,1,7,7,100,0,0,0,0,0,0\n";
}

class StatsTest : public ::testing::Test {
 protected:
  std::string WriteLog(const std::string& name, const std::string& text) {
    const std::string path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static CliRun Stats(std::vector<std::string> args) {
    args.insert(args.begin(), "stats");
    return RunCliWith(args);
  }

  ScratchDir dir_;
};

TEST_F(StatsTest, JsonFiguresOfTheHandWorkedMatch) {
  const std::string log = WriteLog("match.log", kMatch);
  const CliRun run = Stats({log});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "[\n" + JsonRecords(log) + "\n]\n");
}

TEST_F(StatsTest, CsvFiguresOfTheHandWorkedMatch) {
  const std::string log = WriteLog("match.log", kMatch);
  const CliRun run = Stats({log, "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kCsvHeader + CsvRows(log));
}

// Player 0's pair S5-S6 is 6 seconds long: an absence by default, presence
// on foot with a gap of 10. With a gap of 0 only the pair in one instant
// counts: its distance, but no time and no speed.
TEST_F(StatsTest, TheGapDecidesWhichPairsCount) {
  const std::string log = WriteLog("match.log", kMatch);
  const auto player0 = [&](const std::string& gap) {
    const CliRun run = Stats({log, "--format", "csv", "--gap", gap});
    EXPECT_EQ(run.status, 0) << run.err;
    const size_t start = run.out.find('\n') + 1;
    return run.out.substr(start, run.out.find('\n', start) - start);
  };
  EXPECT_EQ(player0("10"), log + ",0,P0,red,11,0,13,30,12,33,10,2,9,3");
  EXPECT_EQ(player0("0"), log + ",0,P0,red,11,0,13,30,0,10,0,0,0,0");
  EXPECT_EQ(player0("5.5"), player0("5"));
}

// 0.1 and 0.3 are not floats: the figures are the stored floats widened to
// double, and the JSON text reads back as exactly those doubles.
TEST_F(StatsTest, NumbersReadBackAsTheSameDoubles) {
  const std::string log = WriteLog(
      "fine.log", Block(3, "0.1", "0.1", "0.2") + Block(3, "0.3", "0.4", "0.7") + "pNr:0\n");
  const CliRun run = Stats({log});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto number = [&](const std::string& key) {
    const size_t at = run.out.find("\"" + key + "\": ");
    EXPECT_NE(at, std::string::npos) << key;
    return std::strtod(run.out.c_str() + at + key.size() + 4, nullptr);
  };
  const double dt = static_cast<double>(0.3f) - static_cast<double>(0.1f);
  const double d = std::hypot(static_cast<double>(0.4f) - static_cast<double>(0.1f),
                              static_cast<double>(0.7f) - static_cast<double>(0.2f));
  EXPECT_EQ(number("first_time"), static_cast<double>(0.1f));
  EXPECT_EQ(number("active_time"), dt);
  EXPECT_EQ(number("distance"), d);
  EXPECT_EQ(number("top_speed"), d / dt);
  EXPECT_NE(run.out.find("\"time_by_vehicle\": {\"on foot\": "), std::string::npos);
}

TEST_F(StatsTest, ALogWithoutSamplesGivesNoRecords) {
  const std::string log = WriteLog("empty.log", "Setting up message: nobody here\n");
  EXPECT_EQ(Stats({log}).out, "[]\n");
  EXPECT_EQ(Stats({log, "--format", "csv"}).out, kCsvHeader);
}

// The map is not needed for figures: a level without its bitmap beside
// the tool says nothing about it.
TEST_F(StatsTest, MapsAreNotLoaded) {
  const std::string log = WriteLog("level.log", "SetScriptPath      128\n" + kMatch);
  const CliRun run = Stats({log});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// The first log is by far the longest, so with two jobs the others finish
// before it; the output still follows the arguments, and a log that cannot
// be opened is told in its place while the others are reported.
TEST_F(StatsTest, ManyLogsKeepTheArgumentOrderWhateverFinishesFirst) {
  tools::MatchOptions options;
  options.players = 16;
  options.sizeBytes = 4'000'000;
  std::ostringstream big;
  tools::GenerateMatch(options, big);
  std::vector<std::string> logs = {WriteLog("big.log", big.str())};
  for (int i = 0; i < 5; ++i)
    logs.push_back(WriteLog("small" + std::to_string(i) + ".log", kMatch));
  const std::string missing = dir_ / "missing.log";
  logs.insert(logs.begin() + 3, missing);

  std::vector<std::string> args = logs;
  args.insert(args.end(), {"--jobs", "2", "--format", "csv"});
  const CliRun run = Stats(args);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vhreplay-cli: could not open \"" + missing + "\": No such file or directory\n");
  std::istringstream rows(run.out);
  std::string row;
  std::getline(rows, row);
  std::vector<std::string> order;
  while (std::getline(rows, row)) {
    const std::string log = row.substr(0, row.find(','));
    if (order.empty() || order.back() != log) order.push_back(log);
  }
  std::vector<std::string> expected = logs;
  expected.erase(expected.begin() + 3);
  EXPECT_EQ(order, expected);
  EXPECT_NE(run.out.find(CsvRows(logs.back())), std::string::npos);
}

TEST_F(StatsTest, JsonOfSeveralLogsIsOneArray) {
  const std::string a = WriteLog("a.log", kMatch);
  const std::string b = WriteLog("b.log", kMatch);
  const CliRun run = Stats({a, b, "--jobs", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "[\n" + JsonRecords(a) + ",\n" + JsonRecords(b) + "\n]\n");
}

TEST_F(StatsTest, UsageErrors) {
  const std::string log = WriteLog("match.log", kMatch);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {log, "--gap", "-1"},
                                             {log, "--gap", "nan"},
                                             {log, "--gap", "inf"},
                                             {log, "--jobs", "0"},
                                             {log, "--format", "xml"}}) {
    const CliRun run = Stats(args);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace vhr::cli::test_support
