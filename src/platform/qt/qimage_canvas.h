// The raster canvas on a 32-bit QImage, with the platform's drawing rules.
#pragma once

#include <QImage>
#include <optional>

#include "platform/canvas.h"
#include "platform/raster/damage.h"
#include "platform/raster/raster.h"

namespace vhr {

class QImageCanvas : public Canvas {
 public:
  QImageCanvas(int width, int height);

  int Width() const override;
  int Height() const override;
  void SetPenColor(Color c) override;
  void SetBrushColor(Color c) override;
  void SetFontColor(Color c) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void SetPixel(int x, int y, Color c) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  void StretchDraw(const Rect& dest, const Bitmap& bitmap) override;
  void CopyRect(const Rect& dest, const Canvas& source, const Rect& srcRect) override;
  std::unique_ptr<CanvasSnapshot> Snapshot() const override;
  void Restore(const CanvasSnapshot& snapshot) override;

  // The picture as drawn so far.
  const QImage& Image() const;

 private:
  // Writes a pending fill.
  void Settle() const;
  // Draws the source onto dest, after the pending fill if there is one.
  void Blit(const Rect& dest, const QImage& source, const Rect& srcRect);
  // The pending fill and the copy over it, laid again only where the
  // surface was drawn on when they are the ones it last had.
  void LayFloor(const raster::Surface& to, const raster::ConstSurface& from,
                const raster::Box& dest, const raster::Box& src, qint64 sourceKey);

  // A redraw starts by filling the image control's box of the surface and
  // then, with a map, copies the map over much of it. The fill waits for the
  // next call, so the copy can fill and copy in one pass; every other call,
  // and reading the picture, writes the fill first. Hence the mutable
  // members: Image() is const, and the picture it returns is the same
  // either way.
  mutable QImage image_;
  mutable std::optional<raster::Fill> pendingFill_;

  // The last fill and copy laid as one, and where the surface was drawn on
  // since: outside the damage it still holds what they laid. The source is
  // known by its cache key, which Qt changes whenever its pixels may have
  // been written. Every call that writes pixels adds its box; putting back a
  // snapshot forgets the floor.
  struct Floor {
    raster::Fill fill;
    raster::Box dest;
    raster::Box src;
    qint64 sourceKey = 0;

    bool operator==(const Floor&) const = default;
  };
  std::optional<Floor> floor_;
  mutable raster::Damage damage_;
  Color pen_ = 0;
  Color brush_ = 0xFFFFFF;
  Color font_ = 0;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace vhr
