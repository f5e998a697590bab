/*
 * Paints the image control's current area black, leaving pen and brush black.
 */
#include "render/draw_context.h"

namespace vhr {

void ButtonClearClick(ImageControl& image) {
  Canvas& canvas = image.Surface();
  canvas.SetBrushColor(kBlack);
  canvas.SetPenColor(kBlack);
  canvas.Rectangle(0, 0, image.Width(), image.Height());
}

}  // namespace vhr
