// vhreplay-cli events LOG: the event log after an Open, one line each.
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/log_loading.h"
#include "cli/text_output.h"

namespace vhr::cli {

CommandRun SetUpEventsCommand(CLI::App& command) {
  auto options = std::make_shared<LogOptions>();
  AddLogOptions(command, *options);
  command.footer(
      "Lines run from \"Open File\" to \"Closing\" (or \"Error Opening File\", exit status 1). "
      "Log text is written as UTF-8; bytes that are not UTF-8 are read as Latin-1.");
  return [options](const CommandEnv& env) {
    // Written as the load goes, so a long log shows its events at once.
    const auto writeLine = [&env](const std::string& line) {
      env.out << LogTextToUtf8(line) << '\n';
    };
    LoadedLog loaded;
    return LoadLogIntoStore(*options, env, writeLine, loaded);
  };
}

}  // namespace vhr::cli
