// What every command that reads a log shares: the LOG argument, --maps, and
// the one way a log is opened and its failures told.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Where the maps are looked for, ending in a separator: a map's path is
// this and its file name.
std::string MapDirectory(const LogOptions& options, const CommandEnv& env);

using MapFailureReport = std::function<void(const std::vector<MapLoadFailure>&)>;
// Loads an opened log into whatever the command keeps, handing the maps
// that could not be loaded to the report.
using LogLoad = std::function<LoadResult(ByteSource& log, uint64_t size, const MapFailureReport&)>;

// Opens LOG as every command does (a regular file, a FIFO or a pipe such as
// a shell's <(zcat log.gz)), loads it with load and tells each failure on
// env.err. Returns 0, or 1 when the log could not be opened or read to its
// end.
int LoadLogForCommand(const LogOptions& options, const CommandEnv& env, const LogLoad& load);

struct LoadedLog {
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  LoadResult result;
};

// The load of the commands that print what a log holds: as the viewer's
// Open command, handing every event log line to onEventLine as it is written.
// The level's map is only checked (see MapBitmaps), unless maps says more.
int LoadLogIntoStore(const LogOptions& options, const CommandEnv& env,
                     const EventLineHandler& onEventLine, LoadedLog& loaded,
                     MapBitmaps maps = MapBitmaps::kChecked);

}  // namespace vhr::cli
