// Lines are stepped along their major axis. The minor coordinate of step i
// has a closed form, so the steps that land on the surface are found first
// and only they are visited: a line from -2e9 to +2e9 costs what its visible
// part costs, and paints exactly the pixels the unclipped walk would.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/raster/raster.h"

namespace vhr::raster {
namespace {

struct StepRange {
  int64_t begin = 0;
  int64_t end = 0;  // exclusive
};

// The steps i in [0, n) at which start + dir * i lies in [0, limit).
StepRange StepsInside(int64_t start, int dir, int64_t limit, int64_t n) {
  StepRange r{0, n};
  if (dir > 0) {
    r = {std::max<int64_t>(0, -start), std::min(n, limit - start)};
  } else if (dir < 0) {
    r = {std::max<int64_t>(0, start - limit + 1), std::min(n, start + 1)};
  } else if (start < 0 || start >= limit) {
    r = {0, 0};
  }
  return r;
}

// A line of `major` steps that moves `minor` pixels sideways (minor <= major
// < 2^32). Step i moves floor(i * minor / major + 1/2) pixels sideways.
class Slope {
 public:
  Slope(uint64_t major, uint64_t minor) : major_(major), minor_(minor) {}

  // i < major, so i * minor < 2^64 and nothing overflows.
  uint64_t Offset(uint64_t i) const {
    const uint64_t p = i * minor_;
    return p / major_ + (2 * (p % major_) >= major_ ? 1 : 0);
  }

  // The first step in [0, n] whose offset is at least k (n when none is).
  uint64_t FirstStepReaching(uint64_t k, uint64_t n) const {
    if (k == 0) return 0;
    if (minor_ == 0) return n;
    // Offset(i) >= k  <=>  i >= (2k - 1) * major / (2 minor); the estimate is
    // within a step or two of the answer, which the walks below settle.
    const double estimate =
        std::ceil((2.0 * static_cast<double>(k) - 1.0) * static_cast<double>(major_) /
                  (2.0 * static_cast<double>(minor_)));
    uint64_t i = estimate >= static_cast<double>(n) ? n
                 : estimate <= 0.0                  ? 0
                                                    : static_cast<uint64_t>(estimate);
    while (i > 0 && Offset(i - 1) >= k) --i;
    while (i < n && Offset(i) < k) ++i;
    return i;
  }

  uint64_t major() const { return major_; }
  uint64_t minor() const { return minor_; }

 private:
  uint64_t major_;
  uint64_t minor_;
};

int Sign(int64_t v) {
  return (v > 0) - (v < 0);
}

struct Axis {
  int64_t start;
  int dir;
  int64_t limit;  // the surface's extent along this axis
};

// Visits steps [first, last) incrementally, painting each pixel.
void Walk(const Surface& s, bool xMajor, const Axis& major, const Axis& minor, const Slope& slope,
          uint64_t first, uint64_t last, uint32_t pixel) {
  const uint64_t p = first * slope.minor();
  uint64_t q = p / slope.major();
  uint64_t r = p % slope.major();
  for (uint64_t i = first; i < last; ++i) {
    const uint64_t offset = q + (2 * r >= slope.major() ? 1 : 0);
    const int64_t a = major.start + major.dir * static_cast<int64_t>(i);
    const int64_t b = minor.start + minor.dir * static_cast<int64_t>(offset);
    if (xMajor) {
      s.Row(b)[a] = pixel;
    } else {
      s.Row(a)[b] = pixel;
    }
    r += slope.minor();
    if (r >= slope.major()) {
      r -= slope.major();
      ++q;
    }
  }
}

}  // namespace

void DrawLine(const Surface& s, int x0, int y0, int x1, int y1, uint32_t pixel) {
  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  if ((dx == 0 && dy == 0) || s.width <= 0 || s.height <= 0) return;

  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const Axis major = xMajor ? Axis{x0, Sign(dx), s.width} : Axis{y0, Sign(dy), s.height};
  const Axis minor = xMajor ? Axis{y0, Sign(dy), s.height} : Axis{x0, Sign(dx), s.width};
  const int64_t steps = std::llabs(xMajor ? dx : dy);
  const int64_t sideways = std::llabs(xMajor ? dy : dx);
  const Slope slope(static_cast<uint64_t>(steps), static_cast<uint64_t>(sideways));

  // Steps whose major coordinate is on the surface...
  const StepRange onMajor = StepsInside(major.start, major.dir, major.limit, steps);
  // ...and those whose sideways offset puts the minor coordinate on it.
  const StepRange offsets = StepsInside(minor.start, minor.dir, minor.limit, sideways + 1);
  if (onMajor.begin >= onMajor.end || offsets.begin >= offsets.end) return;
  const auto n = static_cast<uint64_t>(steps);
  const uint64_t first = std::max(static_cast<uint64_t>(onMajor.begin),
                                  slope.FirstStepReaching(static_cast<uint64_t>(offsets.begin), n));
  const uint64_t last = std::min(static_cast<uint64_t>(onMajor.end),
                                 slope.FirstStepReaching(static_cast<uint64_t>(offsets.end), n));
  if (first < last) Walk(s, xMajor, major, minor, slope, first, last, pixel);
}

}  // namespace vhr::raster
