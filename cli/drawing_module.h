// The commands that draw (render, heatmap) and the reading of map bitmaps
// need Qt, whose libraries take far longer to load than a short log takes to
// read. They live in a module of their own (cli/drawing), loaded on first
// use, so that a command that only prints what a log holds starts without
// Qt.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/command.h"
#include "platform/bitmap.h"
#include "platform/module_tag.h"
#include "platform/readable_file.h"

namespace vhr::cli {

// Declared only, so their headers are not found by the scan that tags the
// entry point: they are named beside this header in CMakeLists.txt. A type
// declared here must be named there too.
struct RenderOptions;
struct HeatmapOptions;

// What the module hands the program. The two are built together from the
// same headers, so they share these types.
struct DrawingCommands {
  // The commands, once their options are parsed; each tells what it throws
  // on env.err and returns its exit status.
  int (*render)(const RenderOptions& options, const CommandEnv& env);
  int (*heatmap)(const HeatmapOptions& options, const CommandEnv& env);
  // As LoadOpenedBitmap and CheckOpenedBitmap (platform/qt/qt_bitmap.h).
  std::shared_ptr<const Bitmap> (*loadMap)(ReadableFile opened, std::string& error);
  std::optional<BitmapSize> (*checkMap)(ReadableFile opened, std::string& error);
};

#define VHR_CLI_DRAWING_ENTRY VHR_MODULE_ENTRY_NAME("vhr_cli_drawing_commands")
inline constexpr const char* kDrawingCommandsEntry = VHR_CLI_DRAWING_ENTRY;

// The program's side: each loads the module on first use. When it cannot be
// loaded, the commands say so on env.err and return kRunError, and a map
// fails to load with that reason. A map that cannot be opened fails as
// LoadBitmapFile fails, without loading the module.
int RunRenderCommand(const RenderOptions& options, const CommandEnv& env);
int RunHeatmapCommand(const HeatmapOptions& options, const CommandEnv& env);
std::shared_ptr<const Bitmap> LoadMapFile(const std::string& path, std::string& error);
// Whether LoadMapFile would load the map, and its size. A BMP in its
// plainest form (PlainBmpSize) is told without the module.
std::optional<BitmapSize> CheckMapFile(const std::string& path, std::string& error);

}  // namespace vhr::cli

// The module's entry point, exported under a name with the modules' tag:
// the program finds none in a module from another build.
extern "C" const vhr::cli::DrawingCommands* vhr_cli_drawing_commands() __asm__(
    VHR_CLI_DRAWING_ENTRY);
