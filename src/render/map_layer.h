// The calibrated map under the replay, its shrunk copy in the cache surface
// and the zoom read-out.
#pragma once

#include "data/view_state.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "render/draw_context.h"

namespace vhr {

// The four map boxes as floats: world units per map pixel (sx, sy) and the
// map pixel of the world origin (ox, oy).
struct MapCalibration {
  float sx = 0;
  float sy = 0;
  float ox = 0;
  float oy = 0;
};

// The selected level's bitmap; null when no map is selected or loaded.
const Bitmap* CurrentMapBitmap(const DrawContext& ctx);

// At magnifying zooms the bitmap is stretched at every redraw, since its
// shrunk copy could outgrow the cache. Only the horizontal scale decides.
bool MapIsMagnified(float zoom, float sx);

// Where the whole bitmap lands on the replay image.
Rect MapScreenRect(const ViewState& view, const MapCalibration& cal, const Bitmap& bitmap);

// The part of the cache holding the shrunk bitmap.
Rect MapCacheRect(float zoom, float sx, float sy, const Bitmap& bitmap);

// Draws the map layer when a map is selected and the Map box is ticked.
// Conversion errors of the boxes leave it; drawing errors are reported
// through ctx.messages and end only the map layer.
void DrawMapLayer(DrawContext& ctx);

// LabelZoom := scale x times Zoom, at full precision.
void ShowZoomCaption(DrawContext& ctx);

}  // namespace vhr
