// The drawing module's entry point: the commands that draw and the reading
// of map bitmaps, each with Qt kept quiet while it runs.
#include <QtGlobal>
#include <utility>

#include "cli/drawing/drawn_commands.h"
#include "cli/drawing_module.h"
#include "cli/messages.h"
#include "platform/qt/qt_bitmap.h"

namespace vhr::cli {
namespace {

// Qt's own notes (a missing runtime directory, font fallbacks, a decoder's
// complaints about a map) would add lines beside the tool's; every failure
// that matters reaches the user through the tool's own message. Only a
// fatal error, which ends the process, is still told Qt's way.
QtMessageHandler qtHandlerBefore = nullptr;

void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && qtHandlerBefore != nullptr) qtHandlerBefore(type, context, message);
}

class QtKeptQuiet {
 public:
  QtKeptQuiet() { qtHandlerBefore = qInstallMessageHandler(KeepQtQuiet); }
  ~QtKeptQuiet() { qInstallMessageHandler(qtHandlerBefore); }
  QtKeptQuiet(const QtKeptQuiet&) = delete;
  QtKeptQuiet& operator=(const QtKeptQuiet&) = delete;
};

int Render(const RenderOptions& options, const CommandEnv& env) {
  const QtKeptQuiet quiet;
  return StatusReported(env.err, [&] { return RunRender(options, env); });
}

int Heatmap(const HeatmapOptions& options, const CommandEnv& env) {
  const QtKeptQuiet quiet;
  return StatusReported(env.err, [&] { return RunHeatmap(options, env); });
}

std::shared_ptr<const Bitmap> LoadMap(ReadableFile opened, std::string& error) {
  const QtKeptQuiet quiet;
  return LoadOpenedBitmap(std::move(opened), error);
}

std::optional<BitmapSize> CheckMap(ReadableFile opened, std::string& error) {
  const QtKeptQuiet quiet;
  return CheckOpenedBitmap(std::move(opened), error);
}

constexpr DrawingCommands kCommands{Render, Heatmap, LoadMap, CheckMap};

}  // namespace
}  // namespace vhr::cli

extern "C" __attribute__((visibility("default"))) const vhr::cli::DrawingCommands*
vhr_cli_drawing_commands() {
  return &vhr::cli::kCommands;
}
