#include "render/map_layer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/convert.h"
#include "render_rig.h"

namespace vhr::test {
namespace {

struct MapCase {
  const char* name;
  float zoom;
  const char* sx;
  const char* sy;
  const char* ox;
  const char* oy;
  int mapSize;                            // square bitmap
  std::string imageCall;                  // the map layer's call on Image1
  std::vector<std::string> rescaleCalls;  // RescaleMap's calls on Image2
};

const MapCase kMapCases[] = {
    {"shrinking zoom copies from the cache",
     0.03f,
     "20",
     "20",
     "770",
     "770",
     1000,
     "CopyRect 338 138 937 737 from Image2 0 0 599 599",
     {"StretchDraw 0 0 599 599 bitmap 1000x1000"}},
    {"magnifying zoom stretches the bitmap",
     0.03f,
     "80",
     "80",
     "-240",
     "-190.0",
     1000,
     "StretchDraw 1375 1055 3775 3455 bitmap 1000x1000",
     {}},
    {"zoom times scale exactly 1 still uses the cache",
     0.0625f,
     "16",
     "16",
     "0",
     "0",
     100,
     "CopyRect 800 600 900 700 from Image2 0 0 100 100",
     {"StretchDraw 0 0 100 100 bitmap 100x100"}},
    {"only the horizontal scale decides",
     0.0625f,
     "16",
     "32",
     "0",
     "0",
     100,
     "CopyRect 800 600 900 800 from Image2 0 0 100 200",
     {"StretchDraw 0 0 100 200 bitmap 100x100"}},
};

TEST(MapLayer, PlacesTheMapByItsCalibration) {
  for (const MapCase& c : kMapCases) {
    RenderRig rig;
    rig.view.Zoom = c.zoom;
    rig.SetCalibration(c.sx, c.sy, c.ox, c.oy);
    rig.SelectMap(c.mapSize, c.mapSize);
    rig.Draw();
    std::vector<std::string> expected = kClearCalls;
    expected.push_back(c.imageCall);
    expected.push_back("Font 0000FF");
    EXPECT_EQ(rig.Calls(), expected) << c.name;
    EXPECT_TRUE(rig.cache.Calls().empty()) << c.name << ": a redraw never refreshes the cache";

    rig.Rescale();
    EXPECT_EQ(rig.cache.Calls(), c.rescaleCalls) << c.name;
  }
}

TEST(MapLayer, SkippedWithoutMapOrWhenUnticked) {
  struct Case {
    const char* name;
    bool selectMap;
    bool loadBitmap;
    bool ticked;
  };
  const Case cases[] = {{"no level map", false, false, true},
                        {"map not loaded", true, false, true},
                        {"Map unticked", true, true, false}};
  for (const Case& c : cases) {
    RenderRig rig;
    if (c.loadBitmap) rig.SelectMap(1000, 1000);
    if (c.selectMap) rig.store.MapIndex = 0;
    rig.CheckBoxMap.SetChecked(c.ticked);
    rig.Edit3.SetText("not converted without a map");
    rig.Draw();
    std::vector<std::string> expected = kClearCalls;
    expected.push_back("Font 0000FF");
    EXPECT_EQ(rig.Calls(), expected) << c.name;
    EXPECT_EQ(rig.LabelZoom.Caption(), "2.39999994635582") << c.name;
    rig.Rescale();
    if (!c.loadBitmap) {
      EXPECT_TRUE(rig.cache.Calls().empty()) << c.name;
    }
  }
}

TEST(MapLayer, ZoomCaptionShowsTheSinglePrecisionZoomExactly) {
  RenderRig rig;
  rig.Draw();
  EXPECT_EQ(rig.LabelZoom.Caption(), "2.39999994635582");
  rig.Edit5.SetText("20");
  rig.view.Zoom = 0.5f;
  rig.Draw();
  EXPECT_EQ(rig.LabelZoom.Caption(), "10");
}

class FailingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void StretchDraw(const Rect&, const Bitmap&) override { throw std::runtime_error("no memory"); }
  void CopyRect(const Rect&, const Canvas&, const Rect&) override {
    throw std::runtime_error("no memory");
  }
};

TEST(MapLayer, DrawingFailureIsReportedAndTheRedrawGoesOn) {
  for (const char* sx : {"80", "20"}) {  // the stretch and the copy path
    RenderRig rig(std::make_unique<FailingCanvas>());
    rig.SelectMap(1000, 1000);
    rig.SetCalibration(sx, sx, "770", "770");
    gameeventtype sample;
    sample.pid = 2;
    rig.store.EventList.Append(sample);
    rig.Draw();
    EXPECT_EQ(rig.messages.shown, std::vector<std::string>{"Could not load or display bitmap"});
    EXPECT_EQ(rig.Label5.Caption(), "0") << "the track pass still ran";
    EXPECT_EQ(rig.view.PlayerScreen[2], (ScreenPoint{800, 600})) << "the marker still drawn";
  }
}

// Text that is not a number ends the redraw at the box that holds it; the
// image keeps what was drawn so far.
TEST(MapLayer, BoxWithoutNumberEndsTheRedraw) {
  struct Case {
    const char* name;
    bool withMap;
    MemoryEditBox RenderRig::*box;
  };
  const Case cases[] = {{"offset x, map shown", true, &RenderRig::Edit3},
                        {"offset y, map shown", true, &RenderRig::Edit4},
                        {"scale y, map shown", true, &RenderRig::Edit6},
                        {"scale x, even without map", false, &RenderRig::Edit5}};
  for (const Case& c : cases) {
    RenderRig rig;
    if (c.withMap) rig.SelectMap(1000, 1000);
    gameeventtype sample;
    rig.store.EventList.Append(sample);
    rig.CheckBox3.SetChecked(true);
    rig.Edit7.SetText("3");
    rig.view.PlayerScreen[3] = {900, 700};
    (rig.*c.box).SetText("1,5x");
    EXPECT_THROW(rig.Draw(), EConvertError) << c.name;
    EXPECT_EQ(rig.Calls(), kClearCalls) << c.name;
    EXPECT_EQ(rig.view.OriginX, 700) << c.name << ": the lock-on shift stays";
    EXPECT_EQ(rig.view.OriginY, 500) << c.name;
    EXPECT_EQ(rig.LabelZoom.Caption(), "1.0") << c.name;
    EXPECT_EQ(rig.Label5.Caption(), "From") << c.name << ": no track drawn";
    EXPECT_TRUE(rig.messages.shown.empty()) << c.name << ": not caught by the map's guard";
  }
}

TEST(RescaleMap, BoxWithoutNumberLeavesToTheCaller) {
  RenderRig rig;
  rig.SelectMap(1000, 1000);
  rig.Edit6.SetText("");
  EXPECT_THROW(rig.Rescale(), EConvertError);
}

}  // namespace
}  // namespace vhr::test
