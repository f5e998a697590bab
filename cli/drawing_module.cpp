#include "cli/drawing_module.h"

#include <type_traits>
#include <utility>

#include "cli/messages.h"
#include "platform/bmp_layout.h"
#include "platform/program_module.h"

namespace vhr::cli {
namespace {

using EntryFunction = const DrawingCommands* (*)();
static_assert(std::is_same_v<EntryFunction, decltype(&vhr_cli_drawing_commands)>,
              "the program calls the module's entry point as it is declared");

struct LoadedCommands {
  const DrawingCommands* commands = nullptr;
  std::string error;  // why the module could not be loaded, when commands is null
};

// Loaded once, by the first command or map that needs it, and kept for the
// rest of the run: the maps it reads are drawn by its code.
const LoadedCommands& Module() {
  static const LoadedCommands module = [] {
    const ModuleEntry loaded =
        LoadModuleEntry(ProgramModulePlaces(VHR_CLI_DRAWING_MODULE), kDrawingCommandsEntry);
    if (loaded.entry == nullptr) {
      return LoadedCommands{nullptr, "the drawing module could not be loaded: " + loaded.error};
    }
    return LoadedCommands{reinterpret_cast<EntryFunction>(loaded.entry)(), {}};
  }();
  return module;
}

template <typename Options>
int RunDrawing(int (*DrawingCommands::*command)(const Options&, const CommandEnv&),
               const Options& options, const CommandEnv& env) {
  const LoadedCommands& module = Module();
  if (module.commands == nullptr) {
    ReportError(env.err, module.error);
    return kRunError;
  }
  return (module.commands->*command)(options, env);
}

// A map that cannot be opened fails without the module.
template <typename Result>
Result ReadMapWith(Result (*DrawingCommands::*read)(ReadableFile, std::string&),
                   ReadableFile opened, std::string& error) {
  if (!opened.error.empty()) {
    error = opened.error;
    return {};
  }
  const LoadedCommands& module = Module();
  if (module.commands == nullptr) {
    error = module.error;
    return {};
  }
  return (module.commands->*read)(std::move(opened), error);
}

ReadableFile OpenMap(const std::string& path) {
  return OpenReadableFile(path, FileKinds::kRegularOnly);
}

}  // namespace

int RunRenderCommand(const RenderOptions& options, const CommandEnv& env) {
  return RunDrawing(&DrawingCommands::render, options, env);
}

int RunHeatmapCommand(const HeatmapOptions& options, const CommandEnv& env) {
  return RunDrawing(&DrawingCommands::heatmap, options, env);
}

std::shared_ptr<const Bitmap> LoadMapFile(const std::string& path, std::string& error) {
  return ReadMapWith(&DrawingCommands::loadMap, OpenMap(path), error);
}

std::optional<BitmapSize> CheckMapFile(const std::string& path, std::string& error) {
  ReadableFile opened = OpenMap(path);
  if (const auto size = PlainBmpFileSize(opened)) return size;
  return ReadMapWith(&DrawingCommands::checkMap, std::move(opened), error);
}

}  // namespace vhr::cli
