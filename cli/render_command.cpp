// vhreplay-cli render LOG -o OUT: the picture the viewer would show, as a
// PNG, one PNG per frame or a clip, drawn by the viewer's own handlers in a
// window without a screen.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/command.h"
#include "cli/drawing_module.h"
#include "cli/render_options.h"

namespace vhr::cli {

CommandRun SetUpRenderCommand(CLI::App& command) {
  auto options = std::make_shared<RenderOptions>();
  AddRenderOptions(command, *options);
  command.footer(
      "Opens LOG as the viewer does, then applies the options in the order listed. "
      "--readouts keys: from, to, players, zoom, total, display.");
  return [options](const CommandEnv& env) { return RunRenderCommand(*options, env); };
}

}  // namespace vhr::cli
