// A canvas that records every call as one line of text, so tests can check
// the exact drawing a handler makes.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "support/size_only_bitmap.h"

namespace vhr::test {

// Each drawing call appends one formatted line to calls_, so a test compares Calls() with the
// lines it expects; ClearCalls drops what setup drew so a test can check only the calls that
// follow.
class RecordingCanvas : public Canvas {
 public:
  // The name shows up only in CopyRect lines, when this canvas is the source, and in Restore
  // lines. Give two canvases different names to tell them apart in a recording.
  RecordingCanvas(int width = 1600, int height = 1200, std::string name = "Image1")
      : width_(width), height_(height), name_(std::move(name)) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Colours are written as at least six upper-case hex digits, zero-padded; for example, 0xFF
  // records "Pen 0000FF".
  void SetPenColor(Color c) override { Add(fmt::format("Pen {:06X}", c)); }
  void SetBrushColor(Color c) override { Add(fmt::format("Brush {:06X}", c)); }
  void SetFontColor(Color c) override { Add(fmt::format("Font {:06X}", c)); }
  void MoveTo(int x, int y) override { Add(fmt::format("MoveTo {} {}", x, y)); }
  void LineTo(int x, int y) override { Add(fmt::format("LineTo {} {}", x, y)); }
  void SetPixel(int x, int y, Color c) override { Add(fmt::format("Pixel {} {} {:06X}", x, y, c)); }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Add(fmt::format("Arc {} {} {} {} {} {} {} {}", x1, y1, x2, y2, x3, y3, x4, y4));
  }
  void Rectangle(int l, int t, int r, int b) override {
    Add(fmt::format("Rectangle {} {} {} {}", l, t, r, b));
  }
  void TextOut(int x, int y, std::string_view text) override {
    Add(fmt::format("TextOut {} {} {}", x, y, text));
  }
  // Only the bitmap's size is recorded, so a SizeOnlyBitmap is enough. A 200x100 bitmap drawn into
  // 0,0,400,200 records "StretchDraw 0 0 400 200 bitmap 200x100".
  void StretchDraw(const Rect& d, const Bitmap& b) override {
    Add(fmt::format("StretchDraw {} {} {} {} bitmap {}x{}", d.left, d.top, d.right, d.bottom,
                    b.Width(), b.Height()));
  }
  void CopyRect(const Rect& d, const Canvas& source, const Rect& s) override {
    // The source's name is known only when it is a RecordingCanvas; any other canvas is recorded
    // as "?".
    const auto* rec = dynamic_cast<const RecordingCanvas*>(&source);
    Add(fmt::format("CopyRect {} {} {} {} from {} {} {} {} {}", d.left, d.top, d.right, d.bottom,
                    rec ? rec->name_ : std::string("?"), s.left, s.top, s.right, s.bottom));
  }

  // Taking a snapshot draws nothing and is not recorded; putting one back
  // is, with the name of the canvas it was taken from.
  std::unique_ptr<CanvasSnapshot> Snapshot() const override {
    // The snapshot keeps just the name and size, which is all Restore checks.
    return std::make_unique<RecordedSnapshot>(name_, width_, height_);
  }
  void Restore(const CanvasSnapshot& snapshot) override {
    const auto* kept = dynamic_cast<const RecordedSnapshot*>(&snapshot);
    // A snapshot of another type or of a different width or height throws before anything is
    // recorded, so Calls() stays unchanged. A snapshot from another recording canvas of the same
    // size is accepted, and that canvas's name is recorded.
    if (kept == nullptr || kept->width != width_ || kept->height != height_) {
      throw std::invalid_argument("not a snapshot of a recording canvas of this size");
    }
    Add("Restore " + kept->name);
  }

  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  struct RecordedSnapshot final : CanvasSnapshot {
    RecordedSnapshot(std::string n, int w, int h) : name(std::move(n)), width(w), height(h) {}
    std::string name;
    int width;
    int height;
  };

  void Add(std::string call) { calls_.push_back(std::move(call)); }

  int width_;
  int height_;
  std::string name_;
  std::vector<std::string> calls_;
};

}  // namespace vhr::test
