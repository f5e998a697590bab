// Bitmaps loaded with Qt's image readers.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "platform/bitmap.h"

namespace vhr {

class QtBitmap : public Bitmap {
 public:
  explicit QtBitmap(QImage image) : image_(std::move(image)) {}
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// Loads a bitmap file. On failure returns null and sets error to a reason a
// user can act on (missing file, no permission, not a readable bitmap).
std::shared_ptr<const Bitmap> LoadBitmapFile(const std::string& path, std::string& error);

}  // namespace vhr
