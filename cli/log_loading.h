// What every command that reads a log shares: the LOG argument, --maps, and
// the load itself with its failures reported on the error stream.
#pragma once

#include <string>

#include "cli/cli_load_sink.h"
#include "cli/command.h"
#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"

namespace vhr::cli {

struct LogOptions {
  std::string logPath;
  std::string mapDir;  // empty: the executable's directory, as the viewer does
};

void AddLogOptions(CLI::App& command, LogOptions& options);

struct LoadedLog {
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  LoadResult result;
};

// Loads the log as the viewer's Open command does, handing every event log
// line to onEventLine as it is written. A map that cannot be loaded is noted
// on env.err and the load goes on. Returns 0, or 1 (with a note on env.err)
// when the log cannot be opened.
int LoadLogForCommand(const LogOptions& options, const CommandEnv& env,
                      const EventLineHandler& onEventLine, LoadedLog& loaded);

}  // namespace vhr::cli
