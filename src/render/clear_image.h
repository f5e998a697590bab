// The clear step's drawing: the whole image black, with pen and brush left
// black for everything drawn after it.
#pragma once

#include "platform/canvas.h"

namespace vhr {

// width and height are the image control's, which may differ from the
// surface's: the surface clips what lies beyond it.
void ClearImage(Canvas& canvas, int width, int height);

}  // namespace vhr
