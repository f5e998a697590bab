// The calibrated map under the replay, its shrunk copy in the cache surface
// and the zoom read-out.
#pragma once

#include <string>

#include "data/reference_tables.h"
#include "data/view_state.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace vhr {

// World units per map pixel (sx, sy) and the map pixel of the world origin
// (ox, oy).
struct MapCalibration {
  float sx = 0;
  float sy = 0;
  float ox = 0;
  float oy = 0;
};

// The selected level's bitmap; null when no map is selected or loaded.
const Bitmap* CurrentMapBitmap(int32_t mapIndex, const MapTableType& maps);

// At magnifying zooms the bitmap is stretched at every redraw, since its
// shrunk copy could outgrow the cache. Only the horizontal scale decides.
bool MapIsMagnified(float zoom, float sx);

// Where the whole bitmap lands on the replay image.
Rect MapScreenRect(const ViewState& view, const MapCalibration& cal, const Bitmap& bitmap);

// The part of the cache holding the shrunk bitmap.
Rect MapCacheRect(float zoom, float sx, float sy, const Bitmap& bitmap);

// Draws the map onto image: stretched from the bitmap when magnified, else
// copied from the cache. A failing drawing operation ends the map layer
// only; it returns false and the caller tells the user.
bool DrawMapLayer(Canvas& image, const Canvas& cache, const ViewState& view,
                  const MapCalibration& cal, const Bitmap& bitmap);

// Brings the cache up to date for this zoom and scale; nothing at
// magnifying zooms, where the cache is not used.
void RefreshMapCache(Canvas& cache, float zoom, float sx, float sy, const Bitmap& bitmap);

// The zoom read-out: the scale as typed, at full precision, times the zoom.
std::string ZoomCaption(long double scale, float zoom);

}  // namespace vhr
