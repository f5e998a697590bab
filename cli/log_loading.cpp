/*
 * Registers LOG and --maps, resolves the map directory, and wraps a caller's load so every command
 * opens the log one way and reports open, read and map failures in the same words.
 * LoadLogIntoStore builds on LoadLogForCommand, running the game log loader with a CliLoadSink.
 */
#include "cli/log_loading.h"

#include <CLI/CLI.hpp>

#include "cli/messages.h"
#include "logimport/file_source.h"

namespace vhr::cli {

void AddLogOptions(CLI::App& command, LogOptions& options) {
  command.add_option("LOG", options.logPath, "The game log to read (a file, a FIFO or a pipe)")
      ->required();
  command
      .add_option("--maps", options.mapDir,
                  "Directory of the map bitmaps (default: the executable's directory)")
      ->type_name("DIR");
}

std::string MapDirectory(const LogOptions& options, const CommandEnv& env) {
  std::string dir = options.mapDir.empty() ? env.exeDir : options.mapDir;
  // When both sources are empty the result is "./"; otherwise a slash is added if missing, so
  // "maps" becomes "maps/" and mapDir + fileName is a path.
  if (dir.empty()) return "./";
  if (dir.back() != '/') dir += '/';
  return dir;
}

int LoadLogForCommand(const LogOptions& options, const CommandEnv& env, const LogLoad& load) {
  const std::string mapDir = MapDirectory(options, env);
  const auto reportMaps = [&](const std::vector<MapLoadFailure>& failures) {
    for (const MapLoadFailure& failure : failures) {
      ReportError(env.err, MapFailure(mapDir + failure.fileName, failure.reason));
    }
  };
  FileByteSource log(options.logPath, FileKinds::kRegularOrPipe);
  const LoadResult result = load(log, log.Size(), reportMaps);
  // An open failure is told before any read error, and each failure path writes one line and
  // returns 1.
  if (!result.opened) {
    ReportError(env.err, OpenFailure(options.logPath, result.openError));
    return 1;
  }
  if (!result.readError.empty()) {
    ReportError(env.err, ReadFailure(options.logPath, result.readError));
    return 1;
  }
  return 0;
}

int LoadLogIntoStore(const LogOptions& options, const CommandEnv& env,
                     const EventLineHandler& onEventLine, LoadedLog& loaded, MapBitmaps maps) {
  CliLoadSink sink(MapDirectory(options, env), onEventLine, maps);
  return LoadLogForCommand(
      options, env, [&](ByteSource& log, uint64_t size, const MapFailureReport& reportMaps) {
        loaded.result = LoadGameLogFromSource(log, size, loaded.store, loaded.maps, sink);
        // Map checks finish before reporting, so failures that FinishMapChecks adds are in
        // mapFailures when reportMaps prints them.
        sink.FinishMapChecks(loaded.store, loaded.maps, loaded.result.mapFailures);
        reportMaps(loaded.result.mapFailures);
        return loaded.result;
      });
}

}  // namespace vhr::cli
