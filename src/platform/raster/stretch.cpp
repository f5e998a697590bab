// Nearest-neighbour stretching that maps each visible destination pixel back
// to its source pixel, so a destination box of any size costs no more than
// the part of it that is on the surface. The columns are worked out once per
// call; where neighbouring destination columns take neighbouring source
// columns, as in a copy at 1:1 or a stretch by a pixel, a row is copied in a
// few runs with memcpy instead of pixel by pixel.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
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

// Below this average length a run costs more than copying its pixels one
// by one.
constexpr int64_t kShortestRunWorthCopying = 8;

// How every row is copied: the source column of each visible destination
// column, and the same columns as runs that each take consecutive source
// columns.
class ColumnPlan {
 public:
  ColumnPlan(const AxisMap& xs, int64_t first, int64_t last, int64_t sourceWidth) : first_(first) {
    columns_.reserve(static_cast<size_t>(last - first));
    for (int64_t x = first; x < last; ++x) {
      const int64_t c = xs.Source(x);
      const bool onSource = c >= 0 && c < sourceWidth;
      columns_.push_back(onSource ? c : kOffSource);
      if (!onSource) continue;
      AddToRuns(x, c);
      covered_.first = std::min(covered_.first, x);
      covered_.last = x + 1;
    }
    byRuns_ = static_cast<int64_t>(runs_.size()) * kShortestRunWorthCopying <= covered_.Size();
  }

  // The destination columns [first, last) that get a source pixel. The
  // source column moves one way across the box, so these lie side by side.
  struct Columns {
    int64_t first = std::numeric_limits<int64_t>::max();
    int64_t last = 0;
    int64_t Size() const { return std::max<int64_t>(last - first, 0); }
  };
  const Columns& Covered() const { return covered_; }

  // Writes the columns that have a source pixel; the others keep theirs.
  void CopyRow(uint32_t* to, const uint32_t* from) const {
    if (byRuns_) {
      for (const Run& run : runs_) {
        std::memcpy(to + run.dst, from + run.src, static_cast<size_t>(run.length) * sizeof(*to));
      }
      return;
    }
    for (size_t i = 0; i < columns_.size(); ++i) {
      const int64_t c = columns_[i];
      if (c != kOffSource) to[first_ + static_cast<int64_t>(i)] = from[c];
    }
  }

 private:
  static constexpr int64_t kOffSource = -1;

  struct Run {
    int64_t dst;
    int64_t src;
    int64_t length;
  };

  void AddToRuns(int64_t x, int64_t c) {
    if (!runs_.empty()) {
      Run& last = runs_.back();
      if (last.dst + last.length == x && last.src + last.length == c) {
        ++last.length;
        return;
      }
    }
    runs_.push_back({x, c, 1});
  }

  int64_t first_;
  Columns covered_;
  std::vector<int64_t> columns_;
  std::vector<Run> runs_;
  bool byRuns_ = false;
};

// Fills the columns [left, right) of row y, clipped.
void FillColumns(const Surface& s, int64_t left, int64_t right, int64_t y, uint32_t pixel) {
  FillSpan(s, left, right - 1, y, pixel);
}

// Both stretches, with or without a fill first.
void Stretch(const Surface& dst, const Box& dstBox, const ConstSurface& src, const Box& srcBox,
             const std::optional<Fill>& fill) {
  const AxisMap xs{dstBox.left, dstBox.right - dstBox.left, srcBox.left,
                   srcBox.right - srcBox.left};
  const AxisMap ys{dstBox.top, dstBox.bottom - dstBox.top, srcBox.top, srcBox.bottom - srcBox.top};
  const bool copiesNothing = xs.dw == 0 || ys.dw == 0 || xs.sw == 0 || ys.sw == 0;
  const int64_t x0 = copiesNothing ? 0 : xs.First();
  const int64_t x1 = copiesNothing ? 0 : std::max(x0, xs.Last(dst.width));
  const int64_t y0 = copiesNothing ? 0 : ys.First();
  const int64_t y1 = copiesNothing ? 0 : ys.Last(dst.height);
  const ColumnPlan plan(xs, x0, x1, src.width);
  const ColumnPlan::Columns& covered = plan.Covered();
  const auto sourceRow = [&](int64_t y) -> const uint32_t* {
    if (y < y0 || y >= y1 || covered.Size() == 0) return nullptr;
    const int64_t r = ys.Source(y);
    return r >= 0 && r < src.height ? src.Row(r) : nullptr;
  };
  const auto fillsRow = [&](int64_t y) {
    return fill && y >= fill->box.top && y < fill->box.bottom;
  };
  // Each pixel is written once: the fill goes only where the copy does not.
  for (int64_t y = 0; y < dst.height; ++y) {
    const uint32_t* from = sourceRow(y);
    if (fillsRow(y)) {
      const Box& box = fill->box;
      if (from == nullptr) {
        FillColumns(dst, box.left, box.right, y, fill->pixel);
      } else {
        FillColumns(dst, box.left, std::min(box.right, covered.first), y, fill->pixel);
        FillColumns(dst, std::max(box.left, covered.last), box.right, y, fill->pixel);
      }
    }
    if (from != nullptr) plan.CopyRow(dst.Row(y), from);
  }
}

}  // namespace

void StretchCopy(const Surface& dst, const Box& dstBox, const ConstSurface& src,
                 const Box& srcBox) {
  Stretch(dst, dstBox, src, srcBox, std::nullopt);
}

void FillAndStretchCopy(const Surface& dst, const Fill& fill, const Box& dstBox,
                        const ConstSurface& src, const Box& srcBox) {
  Stretch(dst, dstBox, src, srcBox, fill);
}

}  // namespace vhr::raster
