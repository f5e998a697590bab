/*
 * Checks zooming and panning. A zoom step multiplies Zoom by 1.1 or divides by it about the image
 * centre, truncating the new origin toward zero, and a click moves the clicked point to the
 * centre; both clear the image twice and redraw once. A step that would leave the kMinZoom to
 * kMaxZoom range is dropped entirely, origin arithmetic saturates at the int32 limits, only Enter
 * in the map boxes redraws, and a resize neither redraws nor recentres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "form_harness.h"
#include "shell/logic/zoom_range.h"

namespace vhr::test {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

using NavigationTest = FormTest;

TEST_F(NavigationTest, ZoomKeepsTheCentreTruncatingTowardZero) {
  struct Case {
    int width;
    int height;
    int32_t originX;
    int32_t originY;
    bool in;
    int32_t wantX;
    int32_t wantY;
  };
  // 650 x 480 at origin 0, 0 zoomed in: 325 − 325 × 1.1 = −32.5 truncates to −32, and 240 − 264 =
  // −24; zoomed out, 325 − 325 / 1.1 ≈ 29.5 gives 29. The 651 x 481 results fit a centre of 325.5,
  // 240.5: 325.5 − 0.5 × 1.1 = 324.95 gives 324.
  const std::vector<Case> cases = {
      {650, 480, 0, 0, true, -32, -24},      // -32.500006 cut toward zero, not -33
      {651, 481, 325, 240, true, 324, 239},  // odd sizes: the half is not the centre
      {650, 480, 325, 240, true, 325, 240},  // even sizes about a centred origin
      {650, 480, 325, 240, false, 325, 240}, {650, 480, 0, 0, false, 29, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in=" << c.in);
    mem.Image1.Resize(c.width, c.height);
    state.view = ViewState{};
    state.view.OriginX = c.originX;
    state.view.OriginY = c.originY;
    ForgetHistory();
    c.in ? form.SpeedButtonZoomInClick() : form.SpeedButtonZoomOutClick();
    EXPECT_EQ(state.view.OriginX, c.wantX);
    EXPECT_EQ(state.view.OriginY, c.wantY);
    // The factor is applied in extended precision and the product then rounded to float, which is
    // how Zoom is compared.
    const long double factor = c.in ? 1.1 : 1.0L / 1.1;
    EXPECT_EQ(state.view.Zoom, static_cast<float>(0.03f * factor));
    EXPECT_EQ(Clears(), 2);
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(NavigationTest, FiveZoomsInAndFiveOutRetraceTheSameFloats) {
  std::vector<float> zooms;
  for (int i = 0; i < 5; ++i) {
    form.SpeedButtonZoomInClick();
    zooms.push_back(state.view.Zoom);
  }
  // In-steps multiply from 0.03 by 1.1; the out-steps below divide back and land on exactly the
  // same floats, ending on 0.03f.
  const std::vector<double> expectedIn = {0.033, 0.0363, 0.03993, 0.043923, 0.0483153};
  for (size_t i = 0; i < expectedIn.size(); ++i) {
    EXPECT_NEAR(zooms[i], expectedIn[i], 1e-8) << i;
  }
  for (int i = 3; i >= 0; --i) {
    form.SpeedButtonZoomOutClick();
    EXPECT_EQ(state.view.Zoom, zooms[static_cast<size_t>(i)]) << i;
  }
  form.SpeedButtonZoomOutClick();
  EXPECT_EQ(state.view.Zoom, 0.03f);
}

TEST_F(NavigationTest, FortyZoomsEachWayDoNotComeBackExactly) {
  for (int i = 0; i < 40; ++i) form.SpeedButtonZoomInClick();
  for (int i = 0; i < 40; ++i) form.SpeedButtonZoomOutClick();
  // After forty round trips the float rounding no longer cancels, though the drift stays under
  // 1e-6.
  EXPECT_NE(state.view.Zoom, 0.03f);
  EXPECT_NEAR(state.view.Zoom, 0.03f, 1e-6);
}

TEST_F(NavigationTest, AZoomStepLeavingTheBoundsDoesNothingAtAll) {
  struct Case {
    float zoom;
    bool in;
  };
  // One step from each of these would leave the range.
  const float nearTop = static_cast<float>(kMaxZoom / 1.05L);
  const float nearBottom = static_cast<float>(kMinZoom * 1.05L);
  for (const Case& c : {Case{nearTop, true}, Case{nearBottom, false}}) {
    SCOPED_TRACE(c.zoom);
    state.view.Zoom = c.zoom;
    state.view.OriginX = 123;
    state.view.OriginY = 45;
    ForgetHistory();
    c.in ? form.SpeedButtonZoomInClick() : form.SpeedButtonZoomOutClick();
    // The step is refused as a whole: zoom, origin, both images and the redraw count stay as they
    // were.
    EXPECT_EQ(state.view.Zoom, c.zoom);
    EXPECT_EQ(state.view.OriginX, 123);
    EXPECT_EQ(state.view.OriginY, 45);
    EXPECT_TRUE(image1.Calls().empty());
    EXPECT_TRUE(image2.Calls().empty());
    EXPECT_EQ(Redraws(), 0);
  }
}

TEST_F(NavigationTest, EndlessZoomingStaysFiniteAndSaturatesTheOrigin) {
  // Starting at the int32 limits, each zoom's origin result saturates instead of wrapping, and
  // Zoom settles within one 1.1 step of the bound it approaches.
  state.view.OriginX = kIntMax;
  state.view.OriginY = kIntMin;
  for (int i = 0; i < 1000; ++i) form.SpeedButtonZoomInClick();
  EXPECT_LE(state.view.Zoom, kMaxZoom);
  EXPECT_GT(state.view.Zoom, kMaxZoom / 1.1L);
  EXPECT_EQ(state.view.OriginX, kIntMax);
  EXPECT_EQ(state.view.OriginY, kIntMin);
  for (int i = 0; i < 1000; ++i) form.SpeedButtonZoomOutClick();
  EXPECT_GE(state.view.Zoom, kMinZoom);
  EXPECT_LT(state.view.Zoom, kMinZoom * 1.1L);
  EXPECT_TRUE(std::isfinite(state.view.Zoom));
}

TEST_F(NavigationTest, AClickMovesThePointUnderItToTheCentre) {
  struct Case {
    int x;
    int y;
    int32_t originX;
    int32_t originY;
    int32_t wantX;
    int32_t wantY;
  };
  // On 651 x 481 the click centre is 325, 240, so a click at x, y adds 325 − x and 240 − y: 800 +
  // 325 = 1125. The last two cases overflow int32 and saturate at its limits.
  const std::vector<Case> cases = {
      {325, 240, 800, 600, 800, 600},  // the centre of 651 x 481: no move
      {0, 0, 800, 600, 1125, 840},           {700, 500, 800, 600, 425, 340},
      {2000, -40, 0, 0, -1675, 280},  // outside the surface still pans
      {0, 0, kIntMax - 10, 0, kIntMax, 240}, {0, kIntMax, 0, kIntMin + 5, 325, kIntMin},
  };
  mem.Image1.Resize(651, 481);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click " << c.x << "," << c.y);
    state.view.OriginX = c.originX;
    state.view.OriginY = c.originY;
    ForgetHistory();
    form.Image1MouseUp(c.x, c.y);
    EXPECT_EQ(state.view.OriginX, c.wantX);
    EXPECT_EQ(state.view.OriginY, c.wantY);
    EXPECT_EQ(state.view.Zoom, 0.03f);
    EXPECT_EQ(Clears(), 2);
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(NavigationTest, WindowSliderAtZeroGivesAnEmptySpan) {
  // A span of 0 is accepted, shown as "0" in Label3 and redrawn once.
  mem.TrackBar2.SetPosition(0);
  EXPECT_EQ(state.view.TimeSpan, 0);
  EXPECT_EQ(mem.Label3.Caption(), "0");
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(NavigationTest, OnlyEnterInTheMapAndLockBoxesRedraws) {
  ForgetHistory();
  // Any key but Enter, '\n' included, leaves the image and the redraw count alone.
  for (char key : {'5', '-', '.', '\n', '\t', char{27}}) form.Edit3KeyPress(key);
  EXPECT_TRUE(image1.Calls().empty());
  EXPECT_EQ(Redraws(), 0);
  form.Edit3KeyPress(13);
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(Clears(), 1);
  EXPECT_TRUE(image2.Calls().empty());  // no map cache refresh on Enter
}

TEST_F(NavigationTest, ResizingNeitherRedrawsNorRecentres) {
  ForgetHistory();
  mem.Image1.Resize(700, 500);
  // The resize keeps the origin at 800, 600 and draws nothing; the click at 350, 250 is the centre
  // of 700 x 500, so it moves nothing.
  form.FormResize();
  EXPECT_TRUE(image1.Calls().empty());
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
  // The next click pans about the new centre.
  form.Image1MouseUp(350, 250);
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
}

}  // namespace
}  // namespace vhr::test
