#include "platform/qt/qimage_canvas.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/qt/large_page_image.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/shown_picture.h"
#include "platform/qt/text_stamp.h"
#include "platform/raster/raster.h"

namespace vhr {
namespace {

// 0x00BBGGRR to Qt's opaque 0xAARRGGBB.
QRgb ToQRgb(Color c) {
  return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
              static_cast<int>((c >> 16) & 0xFF));
}

raster::Surface WritablePixels(QImage& image) {
  return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

// Rectangles and ellipse boxes are drawn the same whichever way round their
// corners are given.
raster::Box NormalisedBox(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

raster::Box ToBox(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The part of a surface inside a box that lies within it.
raster::Surface Part(const raster::Surface& s, const raster::Box& box) {
  return {s.Row(box.top) + box.left, static_cast<int>(box.right - box.left),
          static_cast<int>(box.bottom - box.top), s.stride};
}

raster::Box Shifted(const raster::Box& b, int64_t dx, int64_t dy) {
  return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

bool Contains(const raster::Box& outer, const raster::Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Bitmaps from elsewhere may come in any format; the rasteriser reads 32-bit
// pixels.
QImage As32Bit(const QImage& image) {
  const QImage::Format f = image.format();
  if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

// The pixels are held by QImage's implicit sharing: taking or putting back a
// snapshot copies no pixels; the surface copies them once when it is next
// drawn on.
struct QImageSnapshot final : CanvasSnapshot {
  QImage image;
  Color pen = 0;
  Color brush = 0;
  Color font = 0;
  int penX = 0;
  int penY = 0;
};

}  // namespace

QImageCanvas::QImageCanvas(int width, int height)
    : image_(LargePageImage(std::max(width, 0), std::max(height, 0))),
      damage_(image_.width(), image_.height()) {
  image_.fill(ToQRgb(kBlack));
}

const QImage& QImageCanvas::Image() const {
  Settle();
  return image_;
}

void QImageCanvas::Settle() const {
  if (!pendingFill_) return;
  raster::FillBox(WritablePixels(image_), pendingFill_->box, pendingFill_->pixel);
  damage_.Add(pendingFill_->box);
  pendingFill_.reset();
}

int QImageCanvas::Width() const {
  return image_.width();
}
int QImageCanvas::Height() const {
  return image_.height();
}

void QImageCanvas::SetPenColor(Color c) {
  pen_ = c;
}
void QImageCanvas::SetBrushColor(Color c) {
  brush_ = c;
}
void QImageCanvas::SetFontColor(Color c) {
  font_ = c;
}

void QImageCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void QImageCanvas::LineTo(int x, int y) {
  Settle();
  raster::DrawLine(WritablePixels(image_), penX_, penY_, x, y, ToQRgb(pen_));
  damage_.Add({std::min(penX_, x), std::min(penY_, y), int64_t{std::max(penX_, x)} + 1,
               int64_t{std::max(penY_, y)} + 1});
  MoveTo(x, y);
}

void QImageCanvas::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  Settle();
  WritablePixels(image_).Row(y)[x] = ToQRgb(c);
  damage_.Add({x, y, int64_t{x} + 1, int64_t{y} + 1});
}

void QImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Settle();
  const raster::ArcEnds ends{x3, y3, x4, y4};
  const raster::Box box = NormalisedBox(x1, y1, x2, y2);
  raster::DrawArc(WritablePixels(image_), box, ends, ToQRgb(pen_));
  // A box of no width or height still draws its tips.
  damage_.Add({box.left, box.top, box.right + 1, box.bottom + 1});
}

void QImageCanvas::Rectangle(int left, int top, int right, int bottom) {
  const raster::Box box = NormalisedBox(left, top, right, bottom);
  if (box.right <= box.left || box.bottom <= box.top) return;
  // With the outline in the brush's colour the box is one colour: the clear
  // step. A clear that covers the one waiting makes that one's pixels moot.
  if (pen_ == brush_) {
    if (pendingFill_ && !Contains(box, pendingFill_->box)) Settle();
    pendingFill_ = raster::Fill{box, ToQRgb(brush_)};
    return;
  }
  Settle();
  const raster::Surface s = WritablePixels(image_);
  raster::FillBox(s, box, ToQRgb(brush_));
  const QRgb pen = ToQRgb(pen_);
  raster::FillBox(s, {box.left, box.top, box.right, box.top + 1}, pen);
  raster::FillBox(s, {box.left, box.bottom - 1, box.right, box.bottom}, pen);
  raster::FillBox(s, {box.left, box.top, box.left + 1, box.bottom}, pen);
  raster::FillBox(s, {box.right - 1, box.top, box.right, box.bottom}, pen);
  damage_.Add(box);
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  if (qGuiApp == nullptr) {
    qWarning("QImageCanvas::TextOut needs a QGuiApplication for its font");
    return;
  }
  const TextStamp& stamp = StampFor(text);
  // Text whose box lies wholly off the surface draws nothing, not even a
  // glyph that reaches past the box onto it.
  if (int64_t{x} + stamp.width <= 0 || x >= image_.width() || int64_t{y} + stamp.height <= 0 ||
      y >= image_.height()) {
    return;
  }
  Settle();
  const raster::Surface s = WritablePixels(image_);
  raster::FillBox(s, {x, y, int64_t{x} + stamp.width, int64_t{y} + stamp.height}, ToQRgb(brush_));
  const raster::Mask ink{stamp.ink.data(), stamp.inkWidth, stamp.inkHeight};
  raster::FillMask(s, int64_t{x} + stamp.inkLeft, int64_t{y} + stamp.inkTop, ink, ToQRgb(font_));
  damage_.Add({x, y, int64_t{x} + stamp.width, int64_t{y} + stamp.height});
  damage_.Add({int64_t{x} + stamp.inkLeft, int64_t{y} + stamp.inkTop,
               int64_t{x} + stamp.inkLeft + stamp.inkWidth,
               int64_t{y} + stamp.inkTop + stamp.inkHeight});
}

void QImageCanvas::StretchDraw(const Rect& dest, const Bitmap& bitmap) {
  const auto* qtBitmap = dynamic_cast<const QtBitmap*>(&bitmap);
  if (qtBitmap == nullptr || qtBitmap->Image().isNull()) return;
  const QImage source = As32Bit(qtBitmap->Image());
  Blit(dest, source, {0, 0, source.width(), source.height()});
}

void QImageCanvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& srcRect) {
  const auto* other = dynamic_cast<const QImageCanvas*>(&source);
  if (other == nullptr) return;
  // Holding the source's pixels here makes a copy within this canvas read
  // them as they were before the copy started: writing detaches image_.
  const QImage pixels = other->Image();
  Blit(dest, pixels, srcRect);
}

void QImageCanvas::Blit(const Rect& dest, const QImage& source, const Rect& srcRect) {
  const raster::Surface to = WritablePixels(image_);
  const raster::ConstSurface from = PixelsOf(source);
  if (pendingFill_) {
    LayFloor(to, from, ToBox(dest), ToBox(srcRect), source.cacheKey());
    pendingFill_.reset();
  } else {
    raster::StretchCopy(to, ToBox(dest), from, ToBox(srcRect));
    damage_.Add(NormalisedBox(dest.left, dest.top, dest.right, dest.bottom));
  }
}

void QImageCanvas::LayFloor(const raster::Surface& to, const raster::ConstSurface& from,
                            const raster::Box& dest, const raster::Box& src, qint64 sourceKey) {
  const raster::Fill& fill = *pendingFill_;
  const Floor next{fill, dest, src, sourceKey};
  if (floor_ != next) {
    raster::FillAndStretchCopy(to, fill, dest, from, src);
  } else {
    // The nearest-neighbour mapping depends only on a pixel's place in the
    // destination box, so a part of the surface with the boxes moved by its
    // corner gets the very pixels the whole would.
    for (const raster::Box& part : damage_.Boxes()) {
      const int64_t dx = -part.left;
      const int64_t dy = -part.top;
      raster::FillAndStretchCopy(Part(to, part), {Shifted(fill.box, dx, dy), fill.pixel},
                                 Shifted(dest, dx, dy), from, src);
    }
  }
  floor_ = next;
  damage_.Clear();
}

std::unique_ptr<CanvasSnapshot> QImageCanvas::Snapshot() const {
  auto snapshot = std::make_unique<QImageSnapshot>();
  snapshot->image = Image();
  snapshot->pen = pen_;
  snapshot->brush = brush_;
  snapshot->font = font_;
  snapshot->penX = penX_;
  snapshot->penY = penY_;
  return snapshot;
}

void QImageCanvas::Restore(const CanvasSnapshot& snapshot) {
  const auto* kept = dynamic_cast<const QImageSnapshot*>(&snapshot);
  if (kept == nullptr) throw std::invalid_argument("not a snapshot of a QImage canvas");
  if (kept->image.size() != image_.size()) {
    throw std::invalid_argument("a snapshot of a surface of another size");
  }
  // A fill still waiting belongs to what is put back over it.
  pendingFill_.reset();
  image_ = kept->image;
  floor_.reset();
  pen_ = kept->pen;
  brush_ = kept->brush;
  font_ = kept->font;
  penX_ = kept->penX;
  penY_ = kept->penY;
}

}  // namespace vhr
