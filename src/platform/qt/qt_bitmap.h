// Bitmaps loaded with Qt's image readers.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/readable_file.h"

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

// The most pixels a map may have, those of a square of this side: held as
// 32-bit pixels it takes 256 MiB, and the map cache it is drawn into is
// 1600 x 1600 whatever its size.
inline constexpr int kMaxBitmapSide = 8192;
inline constexpr int64_t kMaxBitmapPixels = int64_t{kMaxBitmapSide} * kMaxBitmapSide;

// Loads a bitmap from a regular file (path is bytes, as the system takes
// it). On failure returns null and sets error to a reason a user can act on
// (missing file, no permission, not a regular file, not a readable bitmap,
// too large, cut short); the caller names the file. Pixels that the file
// leaves unset are black.
std::shared_ptr<const Bitmap> LoadBitmapFile(const std::string& path, std::string& error);
// The same, for a file already opened as LoadBitmapFile opens it
// (OpenReadableFile with FileKinds::kRegularOnly), or that failed to open.
std::shared_ptr<const Bitmap> LoadOpenedBitmap(ReadableFile opened, std::string& error);

}  // namespace vhr
