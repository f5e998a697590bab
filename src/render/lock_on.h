// The lock-on shift: moves the origin so that a player's latest marker
// lands in the middle of the image. The origin keeps the shift for later
// redraws and commands.
#pragma once

#include "data/view_state.h"

namespace vhr {

// Ids outside 0 to 15 shift nothing. width and height are the image
// control's current size; the shifted origin saturates at the 32-bit limits.
void LockOnShift(ViewState& view, int id, int width, int height);

}  // namespace vhr
