// A map bitmap that only has a size, which is all the drawing arithmetic
// reads of it.
#pragma once

#include "platform/bitmap.h"

namespace vhr::test {

class SizeOnlyBitmap : public Bitmap {
 public:
  SizeOnlyBitmap(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace vhr::test
