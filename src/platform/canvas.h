// The drawing surface the replay is painted on, with the platform's rules:
// MoveTo/LineTo draw one-pixel lines up to, not including, the end point;
// Rectangle fills with the brush and outlines with the pen; TextOut puts
// text with its top-left at the point on an opaque brush-coloured
// background; everything clips to the surface.
#pragma once

#include <memory>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/colour.h"

namespace vhr {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A whole surface as it stood when Canvas::Snapshot took it: its pixels and
// its drawing state (pen, brush and font colours, pen position). Each kind of
// canvas keeps its own.
class CanvasSnapshot {
 public:
  virtual ~CanvasSnapshot() = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;  // of the surface, in pixels
  virtual int Height() const = 0;

  virtual void SetPenColor(Color c) = 0;
  virtual void SetBrushColor(Color c) = 0;
  virtual void SetFontColor(Color c) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void SetPixel(int x, int y, Color c) = 0;
  // Elliptic arc inside the box (x1,y1)-(x2,y2) from the ray through
  // (x3,y3) counter-clockwise to the ray through (x4,y4); coincident start
  // and end points draw the whole ellipse.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual void StretchDraw(const Rect& dest, const Bitmap& bitmap) = 0;
  // Copies source's srcRect onto dest of this canvas, stretching when the
  // two rectangles differ in size.
  virtual void CopyRect(const Rect& dest, const Canvas& source, const Rect& srcRect) = 0;

  // Keeps the surface as it stands, so that a picture drawn once can be put
  // back instead of drawn again.
  virtual std::unique_ptr<CanvasSnapshot> Snapshot() const = 0;
  // Puts a snapshot back, pixels and drawing state alike, as if nothing had
  // been drawn since it was taken. Throws std::invalid_argument for a
  // snapshot of another kind of canvas or of a surface of another size.
  virtual void Restore(const CanvasSnapshot& snapshot) = 0;
};

}  // namespace vhr
