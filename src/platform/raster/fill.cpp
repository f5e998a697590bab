#include <algorithm>

#include "platform/raster/raster.h"

namespace vhr::raster {

void FillSpan(const Surface& s, int64_t x0, int64_t x1, int64_t y, uint32_t pixel) {
  if (y < 0 || y >= s.height) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, int64_t{s.width} - 1);
  if (x0 > x1) return;
  uint32_t* row = s.Row(y);
  std::fill(row + x0, row + x1 + 1, pixel);
}

void FillBox(const Surface& s, const Box& box, uint32_t pixel) {
  const int64_t top = std::max<int64_t>(box.top, 0);
  const int64_t bottom = std::min<int64_t>(box.bottom, s.height);
  for (int64_t y = top; y < bottom; ++y) FillSpan(s, box.left, box.right - 1, y, pixel);
}

}  // namespace vhr::raster
