// vhreplay-cli heatmap, once its options are parsed: the map as the viewer
// draws it for the view, with the density of the samples over it.
#include <QImage>
#include <memory>

#include "cli/drawing/drawn_commands.h"
#include "cli/drawing/frame_output.h"
#include "cli/drawing/headless_window.h"
#include "cli/drawing/heat_picture.h"
#include "cli/drawing/view_window.h"
#include "cli/heatmap_options.h"
#include "render/heat_grid.h"

namespace vhr::cli {
namespace {

HeatFilter FilterOf(const HeatmapOptions& o) {
  HeatFilter filter;
  filter.player = o.player;
  if (o.team) filter.blueTeam = *o.team == "blue";
  return filter;
}

}  // namespace

int RunHeatmap(const HeatmapOptions& o, const CommandEnv& env) {
  std::unique_ptr<HeadlessWindow> window;
  if (const int status = OpenLogInWindow(o.log, env, window); status != 0) return status;
  ApplyViewSize(*window, o.view);
  ApplyViewSettings(*window, o.view);
  window->Form().DrawMapOnly();
  QImage picture = window->Shown();
  const HeatGrid smoothed = CountSamples(window->Replay().EventList, window->View(), FilterOf(o),
                                         picture.width(), picture.height(), o.cell)
                                .Smoothed();
  PaintHeat(picture, smoothed);
  PaintLegend(picture, smoothed.Max(), o.cell);
  WritePng(picture, o.output);
  return 0;
}

}  // namespace vhr::cli
