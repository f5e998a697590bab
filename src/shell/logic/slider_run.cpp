#include "shell/logic/slider_run.h"

#include <cmath>
#include <cstdlib>

namespace vhr {

// Frame k stands at from + floor(k x positions / frames). The product is
// taken before the division, so that a rate of a whole number of positions
// every few frames lands on each position exactly at its frame; the frames
// before the target are those whose offset falls short of it.
SliderRun::SliderRun(int from, int to, double positions, int frames)
    : from_(from), to_(to), positions_(positions), perFrames_(frames) {
  const double distance = std::abs(static_cast<double>(to) - static_cast<double>(from));
  frames_ = static_cast<int64_t>(std::ceil(distance * frames / positions)) + 1;
}

int SliderRun::Position(int64_t frame) const {
  if (frame >= frames_ - 1) return to_;
  const double offset =
      std::floor(static_cast<double>(frame) * positions_ / static_cast<double>(perFrames_));
  const int64_t moved = static_cast<int64_t>(offset);
  return static_cast<int>(to_ >= from_ ? from_ + moved : from_ - moved);
}

}  // namespace vhr
