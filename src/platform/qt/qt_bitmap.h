// Bitmaps loaded with Qt's image readers.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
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

// Loads a bitmap from a regular file (path is bytes, as the system takes
// it). On failure returns null and sets error to a reason a user can act on
// (missing file, no permission, not a regular file, not a readable bitmap,
// too large, cut short); the caller names the file. Pixels that the file
// leaves unset are black.
std::shared_ptr<const Bitmap> LoadBitmapFile(const std::string& path, std::string& error);
// The same, for a file already opened as LoadBitmapFile opens it
// (OpenReadableFile with FileKinds::kRegularOnly), or that failed to open.
std::shared_ptr<const Bitmap> LoadOpenedBitmap(ReadableFile opened, std::string& error);
// Whether LoadOpenedBitmap would load the file, with the same reason when
// not, and the bitmap's size when it would; its pixels are not kept.
std::optional<BitmapSize> CheckOpenedBitmap(ReadableFile opened, std::string& error);

}  // namespace vhr
