// vhreplay-cli heatmap LOG -o OUT.png: where the log's players were most
// often, as density over the map the viewer shows for the same view.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/command.h"
#include "cli/drawing_module.h"
#include "cli/heatmap_options.h"
#include "cli/log_loading.h"
#include "cli/view_options.h"

namespace vhr::cli {
namespace {

// Upper bound of --cell: CLI::Range(1, 256) rejects 0 and anything above 256 when the command line
// is parsed.
constexpr int kMaxCellPixels = 256;

void AddHeatOptions(CLI::App& command, HeatmapOptions& o) {
  command.add_option("-o,--output", o.output, "The PNG to write")->required()->type_name("OUT");
  auto* player =
      command.add_option("--player", o.player, "Count only this player's samples")->type_name("ID");
  // --team excludes --player, so CLI11 rejects a command line that gives both, and any value other
  // than red or blue fails the IsMember check.
  command.add_option("--team", o.team, "Count only the samples of this team (by their own flag)")
      ->type_name("red|blue")
      ->check(CLI::IsMember({"red", "blue"}))
      ->excludes(player);
  command
      .add_option("--cell", o.cell,
                  fmt::format("Side of the square cells counted in, in pixels (default {})",
                              kDefaultCellPixels))
      ->type_name("PX")
      ->check(CLI::Range(1, kMaxCellPixels));
}

}  // namespace

CommandRun SetUpHeatmapCommand(CLI::App& command) {
  // Held in a shared_ptr because the returned run lambda still uses the options after this
  // function returns, and CLI11 writes the parsed values into the fields registered below.
  auto options = std::make_shared<HeatmapOptions>();
  AddLogOptions(command, options->log);
  AddHeatOptions(command, *options);
  AddViewSizeOption(command, options->view);
  AddViewSettingOptions(command, options->view);
  command.footer(
      "Opens LOG as the viewer does and applies the view options in the order listed, as "
      "render does. Every sample of the log (or of --player or --team) whose x and z are finite "
      "is counted in the cell where the viewer would draw it; the counts are smoothed over 5 x 5 "
      "cells and shown on a log scale, log(1 + n) / log(1 + the most), with the inferno colour "
      "ramp, more opaque as the count rises, over the map as the viewer draws it (no tracks or "
      "markers). Cells without samples show the map, or black, unchanged. A legend at the "
      "bottom left gives the scale.");
  // The run only forwards to RunHeatmapCommand, which loads the drawing module on first use; if
  // the module cannot be loaded, the reason goes to env.err and kRunError is returned.
  return [options](const CommandEnv& env) { return RunHeatmapCommand(*options, env); };
}

}  // namespace vhr::cli
