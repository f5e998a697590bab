// The colours of a heatmap: a perceptual ramp from near black through
// purple and orange to pale yellow whose lightness rises steadily, so the
// brighter of two cells is always the denser, also for readers who do not
// tell red from green.
#pragma once

#include "platform/colour.h"

namespace vhr {

// The ramp's colour at t, from 0 (least) to 1 (most); t outside is clamped.
Color HeatColour(double t);

}  // namespace vhr
