// The commands that draw, once their options are parsed, as the drawing
// module runs them.
#pragma once

#include "cli/command.h"
#include "cli/heatmap_options.h"
#include "cli/render_options.h"

namespace vhr::cli {

int RunRender(const RenderOptions& options, const CommandEnv& env);
int RunHeatmap(const HeatmapOptions& options, const CommandEnv& env);

}  // namespace vhr::cli
