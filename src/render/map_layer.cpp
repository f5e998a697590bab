#include "render/map_layer.h"

#include "platform/convert.h"
#include "platform/truncate.h"

namespace vhr {
namespace {

constexpr const char* kMapFailureMessage = "Could not load or display bitmap";

float BoxFloat(const EditBox& box) {
  return static_cast<float>(StrToFloat(box.Text()));
}

// Conversion order matters: the first box that holds no number is the one
// whose error the user sees.
MapCalibration ReadCalibration(const DrawContext& ctx) {
  MapCalibration cal;
  cal.sx = BoxFloat(ctx.Edit5);
  cal.sy = BoxFloat(ctx.Edit6);
  cal.ox = BoxFloat(ctx.Edit3);
  cal.oy = BoxFloat(ctx.Edit4);
  return cal;
}

void PaintMap(DrawContext& ctx, const MapCalibration& cal, const Bitmap& bitmap) {
  const Rect dest = MapScreenRect(ctx.view, cal, bitmap);
  Canvas& image = ctx.Image1.Surface();
  if (MapIsMagnified(ctx.view.Zoom, cal.sx)) {
    image.StretchDraw(dest, bitmap);
  } else {
    image.CopyRect(dest, ctx.Image2, MapCacheRect(ctx.view.Zoom, cal.sx, cal.sy, bitmap));
  }
}

}  // namespace

const Bitmap* CurrentMapBitmap(const DrawContext& ctx) {
  const int32_t index = ctx.store.MapIndex;
  if (index < 0 || index >= static_cast<int32_t>(ctx.maps.size())) return nullptr;
  return ctx.maps[static_cast<size_t>(index)].bitmap.get();
}

bool MapIsMagnified(float zoom, float sx) {
  return static_cast<double>(zoom) * sx > 1.0;
}

Rect MapScreenRect(const ViewState& view, const MapCalibration& cal, const Bitmap& bitmap) {
  const double zoom = view.Zoom;
  const double originX = view.OriginX;
  const double originY = view.OriginY;
  return {TruncToInt(originX + (-static_cast<double>(cal.ox)) * zoom * cal.sx),
          TruncToInt(originY + (-static_cast<double>(cal.oy)) * zoom * cal.sy),
          TruncToInt((bitmap.Width() - static_cast<double>(cal.ox)) * zoom * cal.sx + originX),
          TruncToInt((bitmap.Height() - static_cast<double>(cal.oy)) * zoom * cal.sy + originY)};
}

Rect MapCacheRect(float zoom, float sx, float sy, const Bitmap& bitmap) {
  return {0, 0, TruncToInt(static_cast<double>(bitmap.Width()) * zoom * sx),
          TruncToInt(static_cast<double>(bitmap.Height()) * zoom * sy)};
}

void RescaleMap(DrawContext& ctx) {
  const float sx = BoxFloat(ctx.Edit5);
  const float sy = BoxFloat(ctx.Edit6);
  if (MapIsMagnified(ctx.view.Zoom, sx)) return;
  const Bitmap* bitmap = CurrentMapBitmap(ctx);
  if (bitmap == nullptr) return;
  ctx.Image2.StretchDraw(MapCacheRect(ctx.view.Zoom, sx, sy, *bitmap), *bitmap);
}

void DrawMapLayer(DrawContext& ctx) {
  const Bitmap* bitmap = CurrentMapBitmap(ctx);
  if (bitmap == nullptr || !ctx.CheckBoxMap.Checked()) return;
  const MapCalibration cal = ReadCalibration(ctx);
  // A failing bitmap operation costs the picture its map, not its tracks.
  try {
    PaintMap(ctx, cal, *bitmap);
  } catch (...) {
    ctx.messages.ShowMessage(kMapFailureMessage);
  }
}

void ShowZoomCaption(DrawContext& ctx) {
  const long double scale = StrToFloat(ctx.Edit5.Text());
  ctx.LabelZoom.SetCaption(FloatToStr(scale * ctx.view.Zoom));
}

}  // namespace vhr
