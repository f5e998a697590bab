// The draw command with a choice of track walk, so the walk from the list
// head can be run through the very same redraw as the indexed one.
#pragma once

#include "render/draw_context.h"

namespace vhr {

enum class TrackWalk {
  kIndexed,   // what redraws use
  kFromHead,  // the plain walk the index must match
};

void DrawReplay(DrawContext& ctx, TrackWalk walk);

}  // namespace vhr
