// The contract between the command table and the commands: each command
// declares its options on its own subcommand and hands back what runs it once
// the arguments are parsed.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// Declared, not included: CLI11 is heavy, and most files that see a command
// never call it.
namespace CLI {
class App;
}  // namespace CLI

namespace vhr::cli {

inline constexpr const char* kProgramName = "vhreplay-cli";

// Exit statuses besides 0.
inline constexpr int kRunError = 1;    // a log or output that could not be read or written
inline constexpr int kUsageError = 2;  // found while the arguments are parsed

// What a running command may reach besides its own options.
struct CommandEnv {
  std::ostream& out;
  std::ostream& err;
  std::string exeDir;  // default directory of the map bitmaps
};

using CommandRun = std::function<int(const CommandEnv&)>;

// Called once with the command's subcommand; the returned function runs only
// when that subcommand was chosen, after parsing, with its options filled.
using CommandSetUp = CommandRun (*)(CLI::App& command);

struct CommandDef {
  const char* name;
  const char* description;
  CommandSetUp setUp;
};

// One per file, listed in the command table of cli_app.cpp.
CommandRun SetUpEventsCommand(CLI::App& command);
CommandRun SetUpRenderCommand(CLI::App& command);
CommandRun SetUpHeatmapCommand(CLI::App& command);
CommandRun SetUpSamplesCommand(CLI::App& command);
CommandRun SetUpStatsCommand(CLI::App& command);
CommandRun SetUpSummaryCommand(CLI::App& command);

}  // namespace vhr::cli
