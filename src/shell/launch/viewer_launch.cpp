#include "shell/launch/viewer_launch.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "platform/executable_dir.h"
#include "platform/program_module.h"
#include "shell/launch/viewer_module.h"
#include "shell/logic/program_state.h"

namespace vhr {

static_assert(std::is_same_v<ViewerEntry, decltype(&vhr_viewer_main)>,
              "the program calls the module's entry point as it is declared");

std::optional<std::string> LogToPreload(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') return std::nullopt;
  return std::string(argv[1]);
}

int LaunchViewer(int& argc, char** argv, const char* moduleFile, const char* entryName) {
  // The window's toolkit adopts the user's locale as it starts. Adopted here
  // first, before the load's thread runs: the system's reasons for a file
  // that does not open read as in any load the window makes, and the
  // toolkit's own call, while the load runs, changes nothing. The load reads
  // its numbers in a "C" locale of its own whatever this is.
  std::setlocale(LC_ALL, "");
  std::unique_ptr<LogPreload> preload;
  if (const std::optional<std::string> log = LogToPreload(argc, argv)) {
    // Over the state as the module's window starts with it: before any Open.
    const ProgramState untouched;
    preload =
        std::make_unique<LogPreload>(*log, untouched, MapDirectory(), LogPreload::BitmapLoader());
  }
  const ModuleEntry module =
      LoadModuleEntry(ProgramModulePlaces(moduleFile), entryName, ModuleBinding::kOnFirstCall);
  if (module.entry == nullptr) {
    const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "").filename();
    std::fprintf(stderr, "%s: the window's module could not be loaded: %s\n", program.c_str(),
                 module.error.c_str());
    return 1;
  }
  return reinterpret_cast<ViewerEntry>(module.entry)(argc, argv, preload.get());
}

}  // namespace vhr
