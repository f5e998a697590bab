// Ellipse outlines are found row by row: each row of the box holds one run of
// pixels whose centres lie inside the ellipse, and a pixel of that run is on
// the outline unless its left, right, upper and lower neighbours are inside
// too. Only the rows on the surface are visited, so a box of any size costs
// at most the surface's height.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/raster/raster.h"

namespace vhr::raster {
namespace {

// Pixel centres are measured from the box centre in half pixels: the pixel
// in column x has u = 2 (x - left) + 1 - w, so |u| < w and u has the parity of
// w - 1; rows likewise give v.
class InscribedEllipse {
 public:
  explicit InscribedEllipse(const Box& box)
      : box_(box), w_(box.right - box.left), h_(box.bottom - box.top) {}

  // Columns of the pixels on row y whose centres are inside; first > last
  // outside the box.
  struct Run {
    int64_t first = 1;
    int64_t last = 0;
  };

  Run RowRun(int64_t y) const {
    if (y < box_.top || y >= box_.bottom) return {};
    const int64_t v = 2 * (y - box_.top) + 1 - h_;
    int64_t half = std::abs(v) <= 1 ? w_ - 1 : HalfWidth(v);
    if (half < 0) half = (w_ - 1) % 2;  // keep the thin tips: the centre pixel(s)
    return {box_.left + (w_ - 1 - half) / 2, box_.left + (w_ - 1 + half) / 2};
  }

 private:
  // Below this size the inside test is exact in 64-bit integers.
  static constexpr int64_t kExactSize = int64_t{1} << 15;

  bool Inside(int64_t u, int64_t v) const {
    if (w_ <= kExactSize && h_ <= kExactSize) {
      return u * u * h_ * h_ + v * v * w_ * w_ <= w_ * w_ * h_ * h_;
    }
    const long double fu = static_cast<long double>(u) / static_cast<long double>(w_);
    const long double fv = static_cast<long double>(v) / static_cast<long double>(h_);
    return fu * fu + fv * fv <= 1.0L;
  }

  // The largest |u| inside on the row at v, -1 when none is.
  int64_t HalfWidth(int64_t v) const {
    const int64_t smallest = (w_ - 1) % 2;
    if (!Inside(smallest, v)) return -1;
    const long double fw = static_cast<long double>(w_);
    const long double fh = static_cast<long double>(h_);
    const long double av = static_cast<long double>(std::abs(v));
    const long double estimate = fw * std::sqrt((fh - av) * (fh + av)) / fh;
    int64_t u = std::clamp<int64_t>(static_cast<int64_t>(estimate), smallest, w_ - 1);
    if ((u - smallest) % 2 != 0) --u;
    while (u + 2 <= w_ - 1 && Inside(u + 2, v)) u += 2;
    while (u > smallest && !Inside(u, v)) u -= 2;
    return u;
  }

  Box box_;
  int64_t w_;
  int64_t h_;
};

using Run = InscribedEllipse::Run;

Run Intersect(const Run& a, const Run& b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// Paints the pixels of a run that pass the filter.
template <typename Filter>
void PaintRun(const Surface& s, int64_t first, int64_t last, int64_t y, uint32_t pixel,
              const Filter& keep) {
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, int64_t{s.width} - 1);
  for (int64_t x = first; x <= last; ++x) {
    if (keep(x, y)) s.Row(y)[x] = pixel;
  }
}

template <typename Filter>
void Outline(const Surface& s, const Box& box, uint32_t pixel, const Filter& keep) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  if (box.right <= 0 || box.left >= s.width || box.bottom <= 0 || box.top >= s.height) return;
  const InscribedEllipse ellipse(box);
  const int64_t top = std::max<int64_t>(box.top, 0);
  const int64_t bottom = std::min<int64_t>(box.bottom, s.height);
  Run above = ellipse.RowRun(top - 1);
  Run here = ellipse.RowRun(top);
  for (int64_t y = top; y < bottom; ++y) {
    const Run below = ellipse.RowRun(y + 1);
    const Run interior = Intersect(Intersect({here.first + 1, here.last - 1}, above), below);
    if (interior.first > interior.last) {
      PaintRun(s, here.first, here.last, y, pixel, keep);
    } else {
      PaintRun(s, here.first, interior.first - 1, y, pixel, keep);
      PaintRun(s, interior.last + 1, here.last, y, pixel, keep);
    }
    above = here;
    here = below;
  }
}

// Counter-clockwise angle on the screen (y grows downward) from the box
// centre to a point given in half pixels from that centre.
double ScreenAngle(int64_t du, int64_t dv) {
  return std::atan2(-static_cast<double>(dv), static_cast<double>(du));
}

double CounterClockwiseFrom(double from, double to) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  const double d = std::fmod(to - from + 2.0 * kTurn, kTurn);
  return d;
}

}  // namespace

void DrawEllipse(const Surface& s, const Box& box, uint32_t pixel) {
  Outline(s, box, pixel, [](int64_t, int64_t) { return true; });
}

void DrawArc(const Surface& s, const Box& box, const ArcEnds& ends, uint32_t pixel) {
  const int64_t cu = box.left + box.right;  // the centre, in half pixels
  const int64_t cv = box.top + box.bottom;
  const double start = ScreenAngle(2 * ends.startX - cu, 2 * ends.startY - cv);
  const double end = ScreenAngle(2 * ends.endX - cu, 2 * ends.endY - cv);
  if (start == end) {
    DrawEllipse(s, box, pixel);
    return;
  }
  const double sweep = CounterClockwiseFrom(start, end);
  Outline(s, box, pixel, [&](int64_t x, int64_t y) {
    const double angle = ScreenAngle(2 * x + 1 - cu, 2 * y + 1 - cv);
    return CounterClockwiseFrom(start, angle) <= sweep;
  });
}

}  // namespace vhr::raster
