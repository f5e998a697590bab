// Pieces shared by the fuzz targets: map bitmaps with pixels, and a log
// file in memory for the code that opens logs by path.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "support/null_canvas.h"
#include "support/size_only_bitmap.h"

namespace vhr::fuzz {

using test::NullCanvas;
using test::SizeOnlyBitmap;

// A small bitmap with real pixels, for the raster canvas to stretch.
inline std::shared_ptr<const Bitmap> PixelBitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7, y * 13, (x ^ y) * 29));
  }
  return std::make_shared<QtBitmap>(std::move(image));
}

// One anonymous in-memory file, rewritten for every input, reachable by a
// path so the viewer's Open can read it as it reads any log.
class MemoryLogFile {
 public:
  MemoryLogFile();
  ~MemoryLogFile();
  MemoryLogFile(const MemoryLogFile&) = delete;
  MemoryLogFile& operator=(const MemoryLogFile&) = delete;

  void Write(std::string_view bytes);
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

// A tiny deterministic generator for choices the input does not spell out.
class SplitMix {
 public:
  explicit SplitMix(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

}  // namespace vhr::fuzz
