#include "cli/log_loading.h"

#include <ostream>

namespace vhr::cli {
namespace {

// The bitmap loader's reasons usually name the file already.
std::string MapFailureText(const std::string& path, const std::string& reason) {
  if (reason.find(path) != std::string::npos) return reason;
  return "could not load the map \"" + path + "\": " + reason;
}

}  // namespace

void AddLogOptions(CLI::App& command, LogOptions& options) {
  command.add_option("LOG", options.logPath, "The game log to read")->required();
  command
      .add_option("--maps", options.mapDir,
                  "Directory of the map bitmaps (default: the executable's directory)")
      ->type_name("DIR");
}

int LoadLogForCommand(const LogOptions& options, const CommandEnv& env,
                      const EventLineHandler& onEventLine, LoadedLog& loaded) {
  const std::string mapDir = options.mapDir.empty() ? env.exeDir : options.mapDir;
  CliLoadSink sink(mapDir, onEventLine);
  loaded.result = LoadGameLog(options.logPath, loaded.store, loaded.maps, sink);
  for (const MapLoadFailure& failure : loaded.result.mapFailures) {
    env.err << kProgramName << ": "
            << MapFailureText(sink.MapPath(failure.fileName), failure.reason)
            << "; going on without the map\n";
  }
  if (!loaded.result.opened) {
    env.err << kProgramName << ": could not open \"" << options.logPath
            << "\": " << loaded.result.openError << '\n';
    return 1;
  }
  if (!loaded.result.readError.empty()) {
    env.err << kProgramName << ": could not read \"" << options.logPath
            << "\" to its end: " << loaded.result.readError << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vhr::cli
