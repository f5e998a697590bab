// Nearest-neighbour stretching that maps each visible destination pixel back
// to its source pixel, so a destination box of any size costs no more than
// the part of it that is on the surface.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/raster/raster.h"

namespace vhr::raster {
namespace {

// floor(a * b / c) for c != 0; exact whenever a * b fits in 64 bits, which
// holds for any box the canvas meets that lies partly on a real surface.
int64_t FloorMulDiv(int64_t a, int64_t b, int64_t c) {
  if (a == 0 || b == 0) return 0;
  if (std::llabs(a) > std::numeric_limits<int64_t>::max() / std::llabs(b)) {
    const long double q =
        static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(c);
    return static_cast<int64_t>(std::floor(q));
  }
  const int64_t n = a * b;
  int64_t q = n / c;
  if (n % c != 0 && ((n < 0) != (c < 0))) --q;
  return q;
}

// One axis of the mapping: destination pixel d, measured at its centre,
// lands at source position s0 + (d + 1/2 - d0) * sw / dw. A negative dw or
// sw runs that axis backwards.
struct AxisMap {
  int64_t d0;
  int64_t dw;
  int64_t s0;
  int64_t sw;

  int64_t Source(int64_t d) const { return s0 + FloorMulDiv(2 * (d - d0) + 1, sw, 2 * dw); }

  // Destination pixels [first, last) covered by the box and on a surface of
  // the given extent.
  int64_t First() const { return std::max<int64_t>(std::min(d0, d0 + dw), 0); }
  int64_t Last(int64_t extent) const { return std::min(std::max(d0, d0 + dw), extent); }
};

}  // namespace

void StretchCopy(const Surface& dst, const Box& dstBox, const ConstSurface& src,
                 const Box& srcBox) {
  const AxisMap xs{dstBox.left, dstBox.right - dstBox.left, srcBox.left,
                   srcBox.right - srcBox.left};
  const AxisMap ys{dstBox.top, dstBox.bottom - dstBox.top, srcBox.top, srcBox.bottom - srcBox.top};
  if (xs.dw == 0 || ys.dw == 0 || xs.sw == 0 || ys.sw == 0) return;
  const int64_t x0 = xs.First();
  const int64_t x1 = xs.Last(dst.width);
  const int64_t y0 = ys.First();
  const int64_t y1 = ys.Last(dst.height);
  if (x0 >= x1 || y0 >= y1) return;

  // Source column of each visible destination column; -1 where it falls off
  // the source surface.
  std::vector<int64_t> columns(static_cast<size_t>(x1 - x0));
  for (int64_t x = x0; x < x1; ++x) {
    const int64_t c = xs.Source(x);
    columns[static_cast<size_t>(x - x0)] = (c >= 0 && c < src.width) ? c : -1;
  }
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t r = ys.Source(y);
    if (r < 0 || r >= src.height) continue;
    const uint32_t* from = src.Row(r);
    uint32_t* to = dst.Row(y);
    for (int64_t x = x0; x < x1; ++x) {
      const int64_t c = columns[static_cast<size_t>(x - x0)];
      if (c >= 0) to[x] = from[c];
    }
  }
}

}  // namespace vhr::raster
