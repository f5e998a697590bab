// A surface that draws nothing: every redraw still computes every
// coordinate and formats every text, but nothing reaches pixels. For
// benchmarks and fuzz targets, where only the drawing logic is of interest.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/canvas.h"

namespace vhr::test {

class NullCanvas : public Canvas {
 public:
  explicit NullCanvas(int width = 1600, int height = 1200) : width_(width), height_(height) {}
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
  // Counted, so that the texts a redraw formats cannot be optimised away.
  void TextOut(int, int, std::string_view text) override { textBytes += text.size(); }
  void StretchDraw(const Rect&, const Bitmap&) override {}
  void CopyRect(const Rect&, const Canvas&, const Rect&) override {}
  std::unique_ptr<CanvasSnapshot> Snapshot() const override {
    return std::make_unique<CanvasSnapshot>();
  }
  void Restore(const CanvasSnapshot&) override {}

  size_t textBytes = 0;

 private:
  int width_;
  int height_;
};

}  // namespace vhr::test
