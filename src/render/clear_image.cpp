/*
 * Paints the given area black and leaves pen and brush black.
 */
#include "render/clear_image.h"

namespace vhr {

void ClearImage(Canvas& canvas, int width, int height) {
  canvas.SetBrushColor(kBlack);
  canvas.SetPenColor(kBlack);
  canvas.Rectangle(0, 0, width, height);
}

}  // namespace vhr
