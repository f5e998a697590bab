/*
 * Fills spans, half-open boxes and byte masks on a surface, clipping each to it first; FillBox
 * clips rows and leaves columns to FillSpan.
 */
#include <algorithm>

#include "platform/raster/raster.h"

namespace vhr::raster {

void FillSpan(const Surface& s, int64_t x0, int64_t x1, int64_t y, uint32_t pixel) {
  if (y < 0 || y >= s.height) return;
  x0 = std::max<int64_t>(x0, 0);
  // A width of 0 gives x1 = -1, so the next check returns without writing anything.
  x1 = std::min<int64_t>(x1, int64_t{s.width} - 1);
  if (x0 > x1) return;
  uint32_t* row = s.Row(y);
  std::fill(row + x0, row + x1 + 1, pixel);
}

void FillBox(const Surface& s, const Box& box, uint32_t pixel) {
  const int64_t top = std::max<int64_t>(box.top, 0);
  const int64_t bottom = std::min<int64_t>(box.bottom, s.height);
  // right - 1 turns the half-open edge inclusive: left 2, right 5 fills columns 2 to 4.
  for (int64_t y = top; y < bottom; ++y) FillSpan(s, box.left, box.right - 1, y, pixel);
}

void FillMask(const Surface& s, int64_t x, int64_t y, const Mask& mask, uint32_t pixel) {
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t right = std::min<int64_t>(x + mask.width, s.width);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t bottom = std::min<int64_t>(y + mask.height, s.height);
  for (int64_t row = top; row < bottom; ++row) {
    // Skips the clipped part of the mask: with x = -3 and left 0, each row starts at mask byte 3.
    const uint8_t* covers = mask.bits + (row - y) * mask.width + (left - x);
    uint32_t* to = s.Row(row) + left;
    // Every pixel is written, covered or not, so the loop has no branch.
    for (int64_t i = 0; i < right - left; ++i) to[i] = covers[i] != 0 ? pixel : to[i];
  }
}

}  // namespace vhr::raster
