// Pieces shared by the fuzz targets: a canvas that draws nothing, map
// bitmaps of any size, and a log file in memory for the code that opens
// logs by path.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/qt/qt_bitmap.h"

namespace vhr::fuzz {

// The fastest surface: every redraw still computes every coordinate, but
// nothing reaches pixels.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Color) override {}
  void SetBrushColor(Color) override {}
  void SetFontColor(Color) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void SetPixel(int, int, Color) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  void StretchDraw(const Rect&, const Bitmap&) override {}
  void CopyRect(const Rect&, const Canvas&, const Rect&) override {}

 private:
  int width_;
  int height_;
};

// A bitmap that only has a size, as the renderer's arithmetic sees it.
class SizeOnlyBitmap : public Bitmap {
 public:
  SizeOnlyBitmap(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int width_;
  int height_;
};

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
