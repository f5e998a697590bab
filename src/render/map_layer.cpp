/*
 * Places the calibrated map bitmap on the replay image. At magnifying zooms it stretches the
 * bitmap at each redraw; otherwise it copies a shrunk copy from the cache surface. RefreshMapCache
 * must have run for the current zoom and scale before DrawMapLayer copies from the cache. Both
 * decide their path through MapIsMagnified with the same arguments, and both use MapCacheRect, so
 * the part of the cache written is the part read.
 */
#include "render/map_layer.h"

#include "platform/convert.h"
#include "platform/truncate.h"

namespace vhr {
namespace {

void PaintMap(Canvas& image, const Canvas& cache, const ViewState& view, const MapCalibration& cal,
              const Bitmap& bitmap) {
  const Rect dest = MapScreenRect(view, cal, bitmap);
  // For example, zoom 0.5 with sx 4 gives 2 > 1, so the bitmap is stretched.
  if (MapIsMagnified(view.Zoom, cal.sx)) {
    image.StretchDraw(dest, bitmap);
  } else {
    image.CopyRect(dest, cache, MapCacheRect(view.Zoom, cal.sx, cal.sy, bitmap));
  }
}

}  // namespace

const Bitmap* CurrentMapBitmap(int32_t mapIndex, const MapTableType& maps) {
  // A negative index, such as one meaning no selection, or one past the table gives null.
  if (mapIndex < 0 || mapIndex >= static_cast<int32_t>(maps.size())) return nullptr;
  return maps[static_cast<size_t>(mapIndex)].bitmap.get();
}

bool MapIsMagnified(float zoom, float sx) {
  return static_cast<double>(zoom) * sx > 1.0;
}

Rect MapScreenRect(const ViewState& view, const MapCalibration& cal, const Bitmap& bitmap) {
  const double zoom = view.Zoom;
  const double originX = view.OriginX;
  const double originY = view.OriginY;
  // Each edge is origin + (map pixel - map origin pixel) * zoom * scale, with pixel 0 for the left
  // and top and the bitmap size for the right and bottom. For example, ox 100, zoom 2, sx 0.5 and
  // originX 300 put the left edge at 200.
  return {TruncToInt(originX + (-static_cast<double>(cal.ox)) * zoom * cal.sx),
          TruncToInt(originY + (-static_cast<double>(cal.oy)) * zoom * cal.sy),
          TruncToInt((bitmap.Width() - static_cast<double>(cal.ox)) * zoom * cal.sx + originX),
          TruncToInt((bitmap.Height() - static_cast<double>(cal.oy)) * zoom * cal.sy + originY)};
}

Rect MapCacheRect(float zoom, float sx, float sy, const Bitmap& bitmap) {
  return {0, 0, TruncToInt(static_cast<double>(bitmap.Width()) * zoom * sx),
          TruncToInt(static_cast<double>(bitmap.Height()) * zoom * sy)};
}

bool DrawMapLayer(Canvas& image, const Canvas& cache, const ViewState& view,
                  const MapCalibration& cal, const Bitmap& bitmap) {
  // A failing bitmap operation costs the picture its map, not its tracks.
  try {
    PaintMap(image, cache, view, cal, bitmap);
    return true;
  } catch (...) {
    return false;
  }
}

void RefreshMapCache(Canvas& cache, float zoom, float sx, float sy, const Bitmap& bitmap) {
  if (MapIsMagnified(zoom, sx)) return;
  cache.StretchDraw(MapCacheRect(zoom, sx, sy, bitmap), bitmap);
}

std::string ZoomCaption(long double scale, float zoom) {
  // The product is taken in long double, so the typed scale is not rounded to float first.
  return FloatToStr(scale * zoom);
}

}  // namespace vhr
