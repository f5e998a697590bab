// Usage errors end with one line on stderr and a non-zero status, never with
// output or a crash; --help works for the tool and every command.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"

namespace vhr::cli::test_support {
namespace {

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
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_EQ(run.err.rfind("vhreplay-cli: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.mentioned), std::string::npos) << run.err;
}

const std::string kLog = DataFile("cli_blocks.log");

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

TEST(CliHelpTest, EveryCommandExplainsItsArguments) {
  for (const char* command : {"events", "samples", "summary", "render"}) {
    const CliRun run = RunCliWith({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.err, "") << command;
    EXPECT_NE(run.out.find("LOG"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--maps"), std::string::npos) << run.out;
  }
  EXPECT_NE(RunCliWith({"samples", "--help"}).out.find("--format"), std::string::npos);
  const std::string render = RunCliWith({"render", "--help"}).out;
  for (const char* option : {"--output", "--view", "--until", "--readouts"}) {
    EXPECT_NE(render.find(option), std::string::npos) << render;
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
