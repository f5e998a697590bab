#pragma once

namespace vhr {

// A loaded picture (a level's map). The raster back end that loads it also
// knows how to draw it; everything else only needs its size.
class Bitmap {
 public:
  virtual ~Bitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace vhr
