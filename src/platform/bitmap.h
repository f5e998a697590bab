#pragma once

#include <cstdint>

namespace vhr {

// The most pixels a map may have, those of a square of this side: held as
// 32-bit pixels it takes 256 MiB, and the map cache it is drawn into is
// 1600 x 1600 whatever its size.
inline constexpr int kMaxBitmapSide = 8192;
inline constexpr int64_t kMaxBitmapPixels = int64_t{kMaxBitmapSide} * kMaxBitmapSide;

struct BitmapSize {
  int width = 0;
  int height = 0;
};

// A loaded picture (a level's map). The raster back end that loads it also
// knows how to draw it; everything else only needs its size.
class Bitmap {
 public:
  virtual ~Bitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace vhr
