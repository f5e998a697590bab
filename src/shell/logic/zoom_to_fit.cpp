/*
 * Computes the zoom and whole-pixel origin that centre every sample with finite x and z in the
 * image, leaving a margin on each side. FiniteBounds folds the samples into one Bounds box.
 * FittedZoom takes the smaller of the two per-axis fits so that both axes fit, then clamps the
 * result into the zoom range. FitSamples places the box's centre at the image's centre using that
 * zoom.
 */
#include "shell/logic/zoom_to_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/truncate.h"
#include "shell/logic/zoom_range.h"

namespace vhr {
namespace {

// The share of the image left empty on each side.
constexpr long double kMargin = 0.05L;

// The box starts inverted, with min at +inf and max at -inf, so the first finite sample sets all
// four edges; with no finite sample minX stays above maxX and Empty is true.
struct Bounds {
  long double minX = std::numeric_limits<long double>::infinity();
  long double maxX = -std::numeric_limits<long double>::infinity();
  long double minZ = std::numeric_limits<long double>::infinity();
  long double maxZ = -std::numeric_limits<long double>::infinity();

  bool Empty() const { return minX > maxX; }
  long double Width() const { return maxX - minX; }
  long double Height() const { return maxZ - minZ; }
  long double CentreX() const { return (minX + maxX) / 2; }
  long double CentreZ() const { return (minZ + maxZ) / 2; }
};

Bounds FiniteBounds(const SampleList& samples) {
  Bounds b;
  for (size_t i = 0; i < samples.Count(); ++i) {
    const gameeventtype& s = samples[i];
    // A NaN or infinite coordinate drops the whole sample, so it neither widens the box nor makes
    // it non-empty.
    if (!std::isfinite(s.x) || !std::isfinite(s.z)) continue;
    b.minX = std::min<long double>(b.minX, s.x);
    b.maxX = std::max<long double>(b.maxX, s.x);
    b.minZ = std::min<long double>(b.minZ, s.z);
    b.maxZ = std::max<long double>(b.maxZ, s.z);
  }
  return b;
}

// Pixels per world unit that fit span into the room; infinite for no span.
long double FitSpan(long double span, int room) {
  // A zero span, such as every sample at one x, gives infinity so the other axis wins the min;
  // e.g. room 800 and span 400 give 800 * 0.9 / 400 = 1.8 pixels per unit.
  if (span <= 0) return std::numeric_limits<long double>::infinity();
  return static_cast<long double>(room) * (1 - 2 * kMargin) / span;
}

float FittedZoom(const Bounds& b, int width, int height, float currentZoom) {
  long double zoom = std::min(FitSpan(b.Width(), width), FitSpan(b.Height(), height));
  // Both spans zero, as with a single point, leaves nothing to fit, so the current zoom is kept.
  if (std::isinf(zoom)) zoom = currentZoom;
  return static_cast<float>(std::clamp(zoom, kMinZoom, kMaxZoom));
}

}  // namespace

std::optional<FittedView> FitSamples(const SampleList& samples, int width, int height,
                                     float currentZoom) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const Bounds bounds = FiniteBounds(samples);
  if (bounds.Empty()) return std::nullopt;
  // The origins use this float zoom, so the centre lands mid-image at the zoom returned: width
  // 800, centre x 100 and zoom 2 give originX 400 - 200 = 200.
  const float zoom = FittedZoom(bounds, width, height, currentZoom);
  // World z grows upward on the screen.
  return FittedView{
      .zoom = zoom,
      .originX = TruncToInt(static_cast<long double>(width) / 2 - bounds.CentreX() * zoom),
      .originY = TruncToInt(static_cast<long double>(height) / 2 + bounds.CentreZ() * zoom),
  };
}

}  // namespace vhr
