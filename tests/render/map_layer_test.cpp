/*
 * Checks how DrawMapLayer puts the map bitmap on the image, and that RefreshMapCache fills the
 * Image2 cache. Drawing either copies from the cache or stretches the bitmap straight onto the
 * image, and it never writes to the cache itself. The tests also cover picking the current map's
 * bitmap, the zoom caption, and a drawing failure reported as false.
 */
#include "render/map_layer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/failing_canvas.h"
#include "support/recording_canvas.h"
#include "support/size_only_bitmap.h"

namespace vhr::test {
namespace {

const ViewState kStartView{.OriginX = 800, .OriginY = 600};

struct MapCase {
  const char* name;
  float zoom;
  MapCalibration calibration;
  int mapSize;                            // square bitmap
  std::string imageCall;                  // the map layer's call on the image
  std::vector<std::string> refreshCalls;  // the cache refresh's calls on the cache
};

// 0.03 × 20 = 0.6 shrinks the map, so it is copied from the cache. 0.03 × 80 = 2.4 magnifies it,
// so it is stretched. 0.0625 × 16 = 1 still copies. In the last case sy gives 0.0625 × 32 = 2, but
// sx gives 1, so it still copies.
const MapCase kMapCases[] = {
    {"shrinking zoom copies from the cache",
     0.03f,
     {20, 20, 770, 770},
     1000,
     "CopyRect 338 138 937 737 from Image2 0 0 599 599",
     {"StretchDraw 0 0 599 599 bitmap 1000x1000"}},
    {"magnifying zoom stretches the bitmap",
     0.03f,
     {80, 80, -240, -190},
     1000,
     "StretchDraw 1375 1055 3775 3455 bitmap 1000x1000",
     {}},
    {"zoom times scale exactly 1 still uses the cache",
     0.0625f,
     {16, 16, 0, 0},
     100,
     "CopyRect 800 600 900 700 from Image2 0 0 100 100",
     {"StretchDraw 0 0 100 100 bitmap 100x100"}},
    {"only the horizontal scale decides",
     0.0625f,
     {16, 32, 0, 0},
     100,
     "CopyRect 800 600 900 800 from Image2 0 0 100 200",
     {"StretchDraw 0 0 100 200 bitmap 100x100"}},
};

TEST(MapLayer, PlacesTheMapByItsCalibration) {
  for (const MapCase& c : kMapCases) {
    RecordingCanvas image(1600, 1200, "Image1");
    RecordingCanvas cache(1600, 1600, "Image2");
    const SizeOnlyBitmap bitmap(c.mapSize, c.mapSize);
    ViewState view = kStartView;
    view.Zoom = c.zoom;
    EXPECT_TRUE(DrawMapLayer(image, cache, view, c.calibration, bitmap)) << c.name;
    EXPECT_EQ(image.Calls(), std::vector<std::string>{c.imageCall}) << c.name;
    EXPECT_TRUE(cache.Calls().empty()) << c.name << ": drawing never refreshes the cache";

    // The refresh runs after the draw and on its own, so the cache calls it records come only from
    // the refresh.
    RefreshMapCache(cache, view.Zoom, c.calibration.sx, c.calibration.sy, bitmap);
    EXPECT_EQ(cache.Calls(), c.refreshCalls) << c.name;
  }
}

TEST(MapLayer, SelectedBitmapOnlyForAMapThatIsLoaded) {
  MapTableType maps = DefaultMapTable();
  maps[1].bitmap = std::make_shared<SizeOnlyBitmap>(10, 10);
  EXPECT_EQ(CurrentMapBitmap(1, maps), maps[1].bitmap.get());
  // Null is expected for index 0, which was given no bitmap here, and for indices off either end
  // of the table.
  for (int32_t index : {-1, 0, kMapCount, 1000}) {
    EXPECT_EQ(CurrentMapBitmap(index, maps), nullptr) << index;
  }
}

TEST(MapLayer, ZoomCaptionShowsTheSinglePrecisionZoomExactly) {
  // The product of 80 and 0.03f is shown as the float 2.4 widened, 2.39999994635582.
  EXPECT_EQ(ZoomCaption(80, 0.03f), "2.39999994635582");
  EXPECT_EQ(ZoomCaption(20, 0.5f), "10");
  // The scale keeps the precision it was typed with.
  EXPECT_EQ(ZoomCaption(0.1L, 1.0f), "0.1");
}

TEST(MapLayer, DrawingFailureEndsOnlyTheMapLayer) {
  for (float sx : {80.0f, 20.0f}) {  // the stretch and the copy path
    FailingCanvas image;
    RecordingCanvas cache(1600, 1600, "Image2");
    const SizeOnlyBitmap bitmap(1000, 1000);
    // Both scales reach a failing image canvas: 80 takes the stretch path and 20 the copy path.
    // Each is expected to return false rather than throw.
    EXPECT_FALSE(DrawMapLayer(image, cache, kStartView, {sx, sx, 770, 770}, bitmap)) << sx;
  }
}

}  // namespace
}  // namespace vhr::test
