// Every error is one line on stderr, and the same failure gives the same
// line from every command. Usage errors end with status 2 and no output;
// --help works for the tool and every command.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "support/fifo_writer.h"
#include "support/hostile_logs.h"

namespace vhr::cli::test_support {
namespace {

// One argument list the tool must reject as a usage error; what also names the case, through the
// name generator below.
struct UsageCase {
  const char* what;
  std::vector<std::string> args;
  const char* mentioned;  // a word the error line must contain
};

// Keeps test listings readable instead of dumping the struct's bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.what;
}

class CliUsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageErrorTest, OneLineOnStderrAndStatusTwo) {
  const UsageCase& c = GetParam();
  const CliRun run = RunCliWith(c.args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  // The first newline being the last character means stderr is exactly one line, ended by it.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  // rfind from position 0 can match only at the start, so this checks that the line begins with
  // the tool's prefix.
  EXPECT_EQ(run.err.rfind("vhreplay-cli: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.mentioned), std::string::npos) << run.err;
}

// A log that exists, so the cases that pass it fail on their other arguments rather than on
// opening the log.
const std::string kLog = DataFile("cli_blocks.log");

// The generator returns what as the test's name, so each what must be unique and made of letters
// and digits; ExtraArgument expects the surplus second log to be named.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsageErrorTest,
    ::testing::Values(UsageCase{"NoCommand", {}, "subcommand"},
                      UsageCase{"UnknownCommand", {"render-all", kLog}, "render-all"},
                      UsageCase{"UnknownOption", {"summary", kLog, "--colour"}, "--colour"},
                      UsageCase{"UnknownToolOption", {"--verbose", "events", kLog}, "--verbose"},
                      UsageCase{"MissingLog", {"events"}, "LOG"},
                      UsageCase{"MissingFormatValue", {"samples", kLog, "--format"}, "format"},
                      UsageCase{"UnknownFormat", {"samples", kLog, "--format", "xml"}, "xml"},
                      UsageCase{"MissingMapsValue", {"summary", kLog, "--maps"}, "maps"},
                      UsageCase{"ExtraArgument", {"summary", kLog, kLog}, "cli_blocks.log"}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return param.param.what; });

// The exact line for each failure, whatever the command.
class CliFailureTest : public ::testing::Test {
 protected:
  // The log's only level is 128 and the maps folder starts empty, so every command loading it
  // looks for mapPath_ and finds nothing unless a test puts something there.
  CliFailureTest() {
    std::filesystem::create_directories(maps_);
    std::ofstream(levelLog_, std::ios::binary) << "SetScriptPath Level128\\Scripts\\\r\nP1Z: 1\r\n";
  }

  CliRun Run(const std::string& command, const std::string& log) const {
    std::vector<std::string> args = {command, log, "--maps", maps_};
    // Only render writes a picture, so only it is given -o, into the scratch folder.
    if (command == "render") args.insert(args.end(), {"-o", dir_ / "out.png"});
    return RunCliWith(args);
  }

  // The whole of stderr must equal line, newline included, for each of the four commands.
  void ExpectEveryCommandSays(const std::string& log, int status, const std::string& line) const {
    for (const char* command : {"events", "samples", "summary", "render"}) {
      SCOPED_TRACE(command);
      const CliRun run = Run(command, log);
      EXPECT_EQ(run.status, status);
      EXPECT_EQ(run.err, line);
    }
  }

  ScratchDir dir_;
  const std::string maps_ = dir_ / "maps";
  const std::string levelLog_ = dir_ / "level.log";
  const std::string mapPath_ = maps_ + "/map128 - cinder flats.bmp";
};

TEST_F(CliFailureTest, ALogThatCannotBeOpened) {
  // A link pointing at itself, so opening it fails with too many levels of symbolic links.
  std::filesystem::create_symlink(dir_ / "loop.log", dir_ / "loop.log");
  struct Case {
    std::string log;
    std::string quoted;
    const char* reason;
  };
  // quoted is how the tool must print the path: a newline as \n, a quote as \", and the bytes 0xFF
  // and ESC as \xff and \x1b, so no terminal escape sequence gets through.
  const Case cases[] = {
      {dir_ / "missing.log", dir_ / "missing.log", "No such file or directory"},
      {dir_.Path().string(), dir_.Path().string(), "Is a directory"},
      {dir_ / "loop.log", dir_ / "loop.log", "Too many levels of symbolic links"},
      {"/dev/null", "/dev/null", "not a regular file or a pipe"},
      // A name never breaks the line, nor hides a quote.
      {dir_ / "two\nlines \"x\".log", dir_ / "two\\nlines \\\"x\\\".log",
       "No such file or directory"},
      {dir_ / "\xFF\x1B[31m.log", dir_ / "\\xff\\x1b[31m.log", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    ExpectEveryCommandSays(c.log, 1,
                           "vhreplay-cli: could not open \"" + c.quoted + "\": " + c.reason + "\n");
  }
}

TEST_F(CliFailureTest, AMapThatCannotBeLoaded) {
  // Status 0: a map that cannot be loaded is reported once and the command still succeeds.
  ExpectEveryCommandSays(levelLog_, 0,
                         "vhreplay-cli: could not load the map \"" + mapPath_ +
                             "\": No such file or directory; going on without it\n");
}

TEST_F(CliFailureTest, AMapThatIsAFifoIsNeverWaitedFor) {
  // A FIFO at the map's path, its writer held back by test::kRescueDelay; FoundAReader afterwards
  // tells whether any command opened it.
  test::FifoWriter rescue(mapPath_, "", test::kRescueDelay);
  ExpectEveryCommandSays(levelLog_, 0,
                         "vhreplay-cli: could not load the map \"" + mapPath_ +
                             "\": not a regular file; going on without it\n");
  EXPECT_FALSE(rescue.FoundAReader()) << "a command waited for the FIFO's writer";
}

std::string BrokenPng(const std::string& dir) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  const std::string path = dir + "/good.png";
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
  std::ifstream in(path, std::ios::binary);
  std::string png(std::istreambuf_iterator<char>(in), {});
  // The 8 signature bytes, then IHDR's 4-byte length, 4-byte type and 13 data bytes put the
  // header's CRC at offset 29; flipping its bits makes the decoder reject the header.
  png.at(29) = static_cast<char>(png.at(29) ^ 0xFF);  // the header's checksum
  return png;
}

// Decoders complain through Qt's message handler (an image too large for
// Qt's own limit) or straight to the process's stderr (libpng); none of it
// reaches the user beside the tool's one line.
TEST_F(CliFailureTest, OnlyTheToolsOwnLineReachesStderr) {
  // Static because the handler below is a captureless lambda turned into a function pointer and
  // cannot capture; cleared because it outlives each run.
  static std::vector<std::string> heard;
  heard.clear();
  const QtMessageHandler before =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        heard.push_back(text.toStdString());
      });
  // One map fails in PNG header decoding, the other is a 12000 by 12000 run-length bitmap.
  const std::string maps[] = {
      BrokenPng(dir_.Path().string()),
      test::RunLengthBitmapBytes(12000, 12000, std::string("\0\1", 2)),
  };
  for (const std::string& map : maps) {
    std::ofstream(mapPath_, std::ios::binary) << map;
    for (const char* command : {"events", "samples", "summary", "render"}) {
      SCOPED_TRACE(command);
      // Collects what reaches the process's own stderr during the run, apart from run.err, the
      // tool's error stream.
      StderrCapture stderrOfTheProcess;
      const CliRun run = Run(command, levelLog_);
      EXPECT_EQ(stderrOfTheProcess.Text(), "");
      EXPECT_EQ(run.status, 0);
      // One line, naming the map, is all the tool may say.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_NE(run.err.find(mapPath_), std::string::npos) << run.err;
    }
  }
  qInstallMessageHandler(before);
  EXPECT_TRUE(heard.empty()) << heard.front();
}

// A pipe is a log like any other: vhreplay-cli summary <(zcat log.gz).
TEST_F(CliFailureTest, ALogFromAFifoIsRead) {
  for (const char* command : {"events", "samples", "summary", "render"}) {
    SCOPED_TRACE(command);
    const std::string fifo = dir_ / (std::string(command) + ".fifo");
    // Three log lines fed through the FIFO; summary must count two samples in them.
    test::FifoWriter writer(fifo, "time: 3\nP1Z: 1\nP2Z: 1\n");
    const CliRun run = Run(command, fifo);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Shows the command actually opened the FIFO rather than refusing it as not a regular file.
    EXPECT_TRUE(writer.FoundAReader());
    if (std::string(command) == "summary") {
      EXPECT_NE(run.out.find("\"samples\": 2,"), std::string::npos) << run.out;
    }
  }
}

TEST(CliHelpTest, EveryCommandExplainsItsArguments) {
  for (const char* command : {"events", "samples", "summary", "render"}) {
    const CliRun run = RunCliWith({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.err, "") << command;
    EXPECT_NE(run.out.find("LOG"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--maps"), std::string::npos) << run.out;
  }
  // --format is checked only for samples, the one command the usage cases give it.
  EXPECT_NE(RunCliWith({"samples", "--help"}).out.find("--format"), std::string::npos);
  const std::string render = RunCliWith({"render", "--help"}).out;
  for (const char* option : {"--output", "--view", "--until", "--readouts"}) {
    EXPECT_NE(render.find(option), std::string::npos) << render;
  }
  // What --view changes besides the picture's size.
  for (const char* effect : {"zoom steps keep its centre", "PNG is W x H pixels", "grey"}) {
    EXPECT_NE(render.find(effect), std::string::npos) << render;
  }
}

TEST(CliHelpTest, ToolHelpListsTheCommands) {
  const CliRun run = RunCliWith({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* command : {"events", "samples", "summary", "render"}) {
    EXPECT_NE(run.out.find(command), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace vhr::cli::test_support
