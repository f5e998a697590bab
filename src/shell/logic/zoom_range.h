// The range every zoom command keeps Zoom in. Beyond it the picture drifts
// out of reach: at a thousandth of a pixel per world unit the origin, kept
// in whole pixels, can no longer follow a recentring, so zooming far out
// and back in would leave the view on empty space.
#pragma once

namespace vhr {

constexpr long double kMinZoom = 1e-3L;
constexpr long double kMaxZoom = 1e3L;

inline bool ZoomInRange(long double zoom) {
  return zoom >= kMinZoom && zoom <= kMaxZoom;
}

}  // namespace vhr
