/*
 * Builds the command-line parser from the command table, parses the arguments and runs the one
 * chosen command. Each row's SetUp declares its options on its own subcommand and returns the
 * function that runs it; the subcommand pointers and those functions are kept in two vectors at
 * matching indexes, in table order. After a successful parse, the chosen subcommand's pointer is
 * looked up among them to pick the function to run. A parse error becomes one line on err and
 * status 2. Help is printed through CLI11 itself.
 */
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/messages.h"
#include "platform/executable_dir.h"

namespace vhr::cli {
namespace {

// To add a command: one file defining its SetUp function, its declaration in
// command.h and one row here.
constexpr CommandDef kCommands[] = {
    {"events", "Print the event log exactly as the viewer holds it after opening LOG",
     SetUpEventsCommand},
    {"heatmap", "Draw where the players of LOG were most often, over its map, as PNG",
     SetUpHeatmapCommand},
    {"render", "Draw what the viewer shows after opening LOG, as PNG or as a clip",
     SetUpRenderCommand},
    {"samples", "Print every stored sample of LOG in list order (CSV or JSON lines)",
     SetUpSamplesCommand},
    {"stats", "Print figures per player (time, distance, speed, flag, vehicles) over many logs",
     SetUpStatsCommand},
    {"summary", "Print what LOG holds as one JSON object", SetUpSummaryCommand},
};

// CLI11 only says that a command is required when the word given is not one;
// name the word instead.
std::string UsageMessage(const CLI::App& app, const CLI::ParseError& error) {
  // The words CLI11 did not match to any option or subcommand, in the order given.
  const std::vector<std::string> unused = app.remaining();
  // Only when no subcommand matched and the first leftover word is not an option: "vhreplay-cli
  // sumary x.log" gives "unknown command 'sumary'", while "--bogus" keeps CLI11's message.
  if (app.get_subcommands().empty() && !unused.empty() && unused.front().rfind('-', 0) != 0) {
    return "unknown command '" + unused.front() + "'";
  }
  return error.what();
}

int RunChosen(const CLI::App& app, const std::vector<CLI::App*>& commands,
              const std::vector<CommandRun>& runs, const CommandEnv& env) {
  // require_subcommand(1) let the parse succeed only with exactly one subcommand, so index 0 is
  // the chosen one.
  const CLI::App* chosen = app.get_subcommands().at(0);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (commands[i] != chosen) continue;
    // commands and runs were filled together in table order, so index i pairs a subcommand with
    // its own run function.
    const int status = runs[i](env);
    // Flushing first makes a failed buffered write show in the stream state, so a command that
    // returned 0 still ends with kRunError.
    env.out.flush();
    if (!env.out) {
      ReportError(env.err, "could not write the output");
      return kRunError;
    }
    return status;
  }
  // Reached only if the chosen subcommand is not one built from kCommands.
  ReportError(env.err, "no command was chosen");
  return kUsageError;
}

}  // namespace

int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err) {
  return StatusReported(err, [&] {
    CLI::App app{"Reads a Vorhelm game log the way the VH Replay viewer opens it.", kProgramName};
    // Makes CLI11 reject a call with no command or with more than one.
    app.require_subcommand(1);
    std::vector<CLI::App*> commands;
    std::vector<CommandRun> runs;
    // Every SetUp runs before parsing, so each command's options exist for CLI11 to fill.
    for (const CommandDef& def : kCommands) {
      commands.push_back(app.add_subcommand(def.name, def.description));
      runs.push_back(def.setUp(*commands.back()));
    }
    try {
      app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help and its kin
      return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
      ReportError(err, UsageMessage(app, e) + " (see " + kProgramName + " --help)");
      return kUsageError;
    }
    // argc can be 0, in which case ExecutableDir gets nullptr instead of reading argv[0].
    const CommandEnv env{out, err, ExecutableDir(argc > 0 ? argv[0] : nullptr)};
    return RunChosen(app, commands, runs, env);
  });
}

}  // namespace vhr::cli
