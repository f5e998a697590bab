// The draw command, the clear step and the map cache's refresh as the
// window runs them: which boxes they read and when, what a box that holds
// no number stops, and what the read-outs show.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_harness.h"
#include "platform/convert.h"
#include "support/failing_canvas.h"
#include "support/size_only_bitmap.h"
#include "support/team_sample.h"

namespace vhr::test {
namespace {

using Calls = std::vector<std::string>;

// The calls of the clear step on a 1600 x 1200 image.
const Calls kClearCalls = {"Brush 000000", "Pen 000000", "Rectangle 0 0 1600 1200"};

// Draw tests; SelectMap and SetCalibration stage the map and the four calibration boxes that a
// redraw reads.
class DrawTest : public FormTest {
 protected:
  // Drops whatever construction recorded, so each test's call lists and counts start empty.
  DrawTest() { ForgetHistory(); }

  // Gives map slot 0 a bitmap that only reports its size, so a redraw finds a loaded map to
  // stretch or cache.
  void SelectMap(int width, int height) {
    state.replay.MapIndex = 0;
    state.tables.MapTable[0].bitmap = std::make_shared<SizeOnlyBitmap>(width, height);
  }

  // The boxes in the order of the "Map Adjust" group's captions.
  void SetCalibration(const std::string& sx, const std::string& sy, const std::string& ox,
                      const std::string& oy) {
    // Scales go to Edit5 and Edit6, offsets to Edit3 and Edit4.
    mem.Edit5.SetText(sx);
    mem.Edit6.SetText(sy);
    mem.Edit3.SetText(ox);
    mem.Edit4.SetText(oy);
  }
};

// One redraw in full: clear, the map from the boxes' calibration, the
// event-line font, tracks with their event line from the list box, markers.
TEST_F(DrawTest, DrawsEveryLayerInOrder) {
  // Scale 20 × the start-up zoom 0.03 is about 0.6, below 1, so the map is copied from the Image2
  // cache rather than stretched; 770 × 0.6 ≈ 462 puts its corner at 800 − 462 = 338 and 600 − 462
  // = 138.
  SelectMap(1000, 1000);
  SetCalibration("20", "20", "770", "770");
  for (const char* line :
       {"Open File", "Level Name:", "Cinder", "Level No:", "128", "Flag returned"}) {
    mem.ListBox1.AddItem(line);
  }
  // Position 5 of the list box holds "Flag returned", the text the event line prints at 2, 12.
  state.replay.EventLinePositions = {5};
  state.replay.EventList.Append(Sample(1, 0, 0, 0, 0));
  state.replay.EventList.Append(Sample(1, 1, 1000, 0, 0));
  state.replay.EventList.Append(Sample(2, 0, 1000, 1000, 1));
  state.replay.EventList.Append(Sample(2, 1, 0, 0, 1));
  form.ButtonDrawClick();
  Calls expected = kClearCalls;
  // World x 1000 lands at 829, not 830: 1000 × 0.03f is just under 30 and truncates to 29.
  const Calls rest = {"CopyRect 338 138 937 737 from Image2 0 0 599 599",
                      "Font 0000FF",
                      "Pixel 800 600 0000FF",
                      "Pixel 829 600 FF0000",
                      "Pen 0000FF",
                      "MoveTo 800 600",
                      "LineTo 829 570",
                      "TextOut 2 12 Flag returned",
                      "Pen FF0000",
                      "MoveTo 829 600",
                      "LineTo 800 600"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  ASSERT_GT(image1.Calls().size(), expected.size());
  EXPECT_EQ(Calls(image1.Calls().begin(), image1.Calls().begin() + expected.size()), expected);
  // Only the prefix is checked call by call; of the marker pass, only its final label is pinned.
  EXPECT_EQ(image1.Calls().back(), "TextOut 840 570 P0 0% Arm:0%  (Ammo:0 0 0)");
  EXPECT_EQ(mem.Label5.Caption(), "1");
  EXPECT_EQ(mem.Label4.Caption(), "2");
  EXPECT_EQ(mem.Label16.Caption(), "2");
  // 20 × 0.03f prints as 0.599999986588955 because the zoom is single precision.
  EXPECT_EQ(mem.LabelZoom.Caption(), "0.599999986588955");
  EXPECT_EQ(state.view.TimePos, 0);
}

TEST_F(DrawTest, TimeCaptionsShowTheSinglePrecisionTime) {
  state.replay.EventList.Append(Sample(12.4f, 0));
  state.replay.EventList.Append(Sample(13.1f, 0));
  mem.TrackBar1.SetPosition(12);
  mem.TrackBar2.SetPosition(1);
  EXPECT_EQ(state.view.TimePos, 12);
  // 12.4f widened to double prints as 12.3999996185303; the slider at 12 with a span of 1 covers
  // both samples.
  EXPECT_EQ(mem.Label5.Caption(), "12.3999996185303");
  EXPECT_EQ(mem.Label4.Caption(), "13.1000003814697");
}

// No sample lies in the window starting at 14, so the from caption keeps its text while the to
// caption still shows the last time, 11.
TEST_F(DrawTest, AWindowThatDrawsNothingKeepsItsStartCaption) {
  state.replay.EventList.Append(Sample(10, 0));
  state.replay.EventList.Append(Sample(11, 1));
  mem.Label5.SetCaption("kept");
  mem.TrackBar1.SetPosition(14);
  EXPECT_EQ(mem.Label5.Caption(), "kept");
  EXPECT_EQ(mem.Label4.Caption(), "11");
}

TEST_F(DrawTest, AnEmptyListDrawsOnlyTheMapAndEmptiesThePlayersReadout) {
  SelectMap(1000, 1000);
  mem.Label4.SetCaption("to");
  mem.Label5.SetCaption("from");
  form.ButtonDrawClick();
  Calls expected = kClearCalls;
  // The start-up scale 80 gives 80 × 0.03f ≈ 2.4, above 1, so the map is stretched, 3775 − 1375 =
  // 2400 pixels wide.
  expected.push_back("StretchDraw 1375 1055 3775 3455 bitmap 1000x1000");
  expected.push_back("Font 0000FF");
  EXPECT_EQ(image1.Calls(), expected);
  // The players read-out is emptied, while both time captions keep their text.
  EXPECT_EQ(mem.Label16.Caption(), "");
  EXPECT_EQ(mem.Label4.Caption(), "to");
  EXPECT_EQ(mem.Label5.Caption(), "from");
}

// Tracks, markers, event lines and read-outs stay out, and the origin stays
// where the last redraw left it even with Lock on Player ticked.
TEST_F(DrawTest, DrawMapOnlyClearsAndDrawsTheMapAlone) {
  SelectMap(1000, 1000);
  state.replay.EventList.Append(Sample(1, 0, 1000, 1000));
  mem.Label16.SetCaption("kept");
  form.DrawMapOnly();
  Calls expected = kClearCalls;
  expected.push_back("StretchDraw 1375 1055 3775 3455 bitmap 1000x1000");
  EXPECT_EQ(image1.Calls(), expected);
  EXPECT_EQ(mem.Label16.Caption(), "kept");

  // Ticking CheckBox3 with id 0 redraws and shifts the origin; DrawMapOnly afterwards must not
  // shift it again.
  mem.Edit7.SetText("0");
  mem.CheckBox3.SetChecked(true);  // a redraw, which shifts the origin
  const ViewState before = state.view;
  form.DrawMapOnly();
  EXPECT_EQ(state.view.OriginX, before.OriginX);
  EXPECT_EQ(state.view.OriginY, before.OriginY);

  // With Map unticked, DrawMapOnly is left with the clear step alone.
  mem.CheckBoxMap.SetChecked(false);
  ForgetHistory();
  form.DrawMapOnly();
  EXPECT_EQ(image1.Calls(), kClearCalls);
}

// Time 10 player 0, then time 11 player 1: the walk back from the last
// time steps onto the list head, so there is no count to show.
TEST_F(DrawTest, TwoSamplesOfTwoTimesShowAnEmptyPlayersReadout) {
  TempLog log(SampleLines("10", 0, "0", "0", "0") + SampleLines("11", 1, "0", "0", "0"));
  ASSERT_TRUE(form.OpenLog(log.Path()));
  ASSERT_EQ(state.replay.EventList.Count(), 2u);
  EXPECT_EQ(mem.Label4.Caption(), "11");
  EXPECT_EQ(mem.Label16.Caption(), "");
}

TEST_F(DrawTest, MapBoxesAreReadOnlyWhenAMapIsShown) {
  struct Case {
    const char* name;
    bool selectMap;
    bool loadBitmap;
    bool ticked;
  };
  // Each case hides the map another way: no level map, a level map without a bitmap, or Map
  // unticked. The junk in Edit3 is then never converted, and the caption is 80 × 0.03f printed at
  // double precision.
  const Case cases[] = {{"no level map", false, false, true},
                        {"map not loaded", true, false, true},
                        {"Map unticked", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.replay.MapIndex = -1;
    state.tables.MapTable[0].bitmap = nullptr;
    if (c.loadBitmap) SelectMap(1000, 1000);
    if (c.selectMap) state.replay.MapIndex = 0;
    mem.CheckBoxMap.SetChecked(c.ticked);
    mem.Edit3.SetText("not converted without a map");
    ForgetHistory();
    form.ButtonDrawClick();
    Calls expected = kClearCalls;
    expected.push_back("Font 0000FF");
    EXPECT_EQ(image1.Calls(), expected);
    EXPECT_EQ(mem.LabelZoom.Caption(), "2.39999994635582");
  }
}

// Text that is not a number ends the redraw at the box that holds it; the
// image keeps what was drawn so far and the lock-on shift stays.
TEST_F(DrawTest, ABoxWithoutANumberEndsTheRedrawAtItsStep) {
  struct Case {
    const char* name;
    bool withMap;
    MemoryEditBox SpiedForm::*box;
  };
  // Edit5 is the one box read even when no map is drawn.
  const Case cases[] = {{"offset x, map shown", true, &SpiedForm::Edit3},
                        {"offset y, map shown", true, &SpiedForm::Edit4},
                        {"scale y, map shown", true, &SpiedForm::Edit6},
                        {"scale x, even without a map", false, &SpiedForm::Edit5}};
  // One default sample, so a redraw that got past the boxes would run the track pass.
  state.replay.EventList.Append(gameeventtype{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCalibration("80", "80", "-240", "-190.0");
    mem.CheckBox3.SetChecked(false);
    state.replay.MapIndex = -1;
    if (c.withMap) SelectMap(1000, 1000);
    state.view.OriginX = 800;
    state.view.OriginY = 600;
    // Player 3 sits 100 right of and below the centre 800, 600, so each lock-on redraw moves the
    // origin by −100: ticking gives 700, 500, and the failing redraw shifts again to 600, 400
    // before it reads the spoiled box.
    state.view.PlayerScreen[3] = {900, 700};
    mem.Edit7.SetText("3");
    mem.CheckBox3.SetChecked(true);  // redraws once
    mem.LabelZoom.SetCaption("1.0");
    mem.Label5.SetCaption("from");
    (mem.*c.box).SetText("1,5x");
    ForgetHistory();
    // The conversion error leaves the form; only the clear step reached the image.
    EXPECT_THROW(form.ButtonDrawClick(), EConvertError);
    EXPECT_EQ(image1.Calls(), kClearCalls);
    EXPECT_EQ(state.view.OriginX, 700 - 100) << "the shift of each redraw stays";
    EXPECT_EQ(state.view.OriginY, 500 - 100);
    EXPECT_EQ(mem.LabelZoom.Caption(), "1.0");
    EXPECT_EQ(mem.Label5.Caption(), "from") << "no track drawn";
    EXPECT_TRUE(services.messages.empty()) << "not caught by the map layer's guard";
  }
}

TEST(DrawFailureTest, AMapThatFailsToDrawIsReportedAndTheRedrawGoesOn) {
  // Scale 80 takes the stretch path and 20 the cache copy; the canvas fails either one, the
  // failure becomes one message, and tracks and markers are still drawn.
  for (const char* sx : {"80", "20"}) {  // the stretch and the copy path
    SCOPED_TRACE(sx);
    FailingCanvas image1;
    RecordingCanvas image2(kImage2Size, kImage2Size, "Image2");
    MemoryFormControls mem(image1, image2);
    FakeServices services;
    ProgramState state;
    ReplayForm form(mem.Controls(), services, state, kExeDir);
    state.replay.MapIndex = 0;
    state.tables.MapTable[0].bitmap = std::make_shared<SizeOnlyBitmap>(1000, 1000);
    mem.Edit5.SetText(sx);
    mem.Edit6.SetText(sx);
    mem.Label5.SetCaption("from");
    gameeventtype sample;
    sample.pid = 2;
    state.replay.EventList.Append(sample);
    form.ButtonDrawClick();
    EXPECT_EQ(services.messages, std::vector<std::string>{"Could not load or display bitmap"});
    EXPECT_EQ(mem.Label5.Caption(), "0") << "the track pass still ran";
    // Player 2's sample at world 0, 0 sits at the origin, 800, 600.
    EXPECT_EQ(state.view.PlayerScreen[2], (ScreenPoint{800, 600})) << "the marker still drawn";
  }
}

TEST_F(DrawTest, ZoomCaptionIsTheScaleBoxTimesTheZoom) {
  form.ButtonDrawClick();
  EXPECT_EQ(mem.LabelZoom.Caption(), "2.39999994635582");
  mem.Edit5.SetText("20");
  state.view.Zoom = 0.5f;
  form.ButtonDrawClick();
  // 20 × 0.5 is exactly 10, while the first caption was 80 × 0.03f.
  EXPECT_EQ(mem.LabelZoom.Caption(), "10");
}

TEST_F(DrawTest, RescaleMapReadsBothScaleBoxesAndRefreshesTheCache) {
  SelectMap(1000, 1000);
  SetCalibration("20", "20", "770", "770");
  form.RescaleMap();
  // 1000 × 20 × 0.03f is just under 600, so the cache is filled up to 599.
  EXPECT_EQ(image2.Calls(), Calls{"StretchDraw 0 0 599 599 bitmap 1000x1000"});
  image2.ClearCalls();
  mem.Edit5.SetText("80");  // magnifying: the cache is not used
  form.RescaleMap();
  EXPECT_TRUE(image2.Calls().empty());
}

// An empty Edit6 raises the error with or without a map, before anything is drawn into the cache.
TEST_F(DrawTest, RescaleMapLeavesABoxWithoutANumberToItsCaller) {
  for (bool withMap : {true, false}) {
    SCOPED_TRACE(withMap);
    if (withMap) SelectMap(1000, 1000);
    mem.Edit6.SetText("");
    EXPECT_THROW(form.RescaleMap(), EConvertError);
    EXPECT_TRUE(image2.Calls().empty());
  }
}

TEST_F(DrawTest, TheLockOnIdIsReadOnlyWhenLockOnPlayerIsTicked) {
  // While Lock on Player is unticked, Edit7's "abc" is ignored and the origin stays at 800, 600.
  mem.Edit7.SetText("abc");
  form.ButtonDrawClick();
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
  ForgetHistory();
  // Ticking redraws, reads Edit7 after the clear step and throws.
  EXPECT_THROW(mem.CheckBox3.SetChecked(true), EConvertError);
  EXPECT_EQ(image1.Calls(), kClearCalls);
  EXPECT_EQ(mem.LabelZoom.Caption(), "2.39999994635582") << "left as the first redraw wrote it";
}

// Each redraw centres the marker the previous redraw left.
TEST_F(DrawTest, LockOnFollowsThePlayerAcrossRedraws) {
  gameeventtype sample;
  sample.pid = 3;
  state.replay.EventList.Append(sample);  // at world (0, 0)
  mem.Edit7.SetText("3");
  // Ticking redraws once and leaves player 3 at 1600, 1200; the next redraw shifts by 800 − 1600
  // and 600 − 1200, which puts it at the centre.
  mem.CheckBox3.SetChecked(true);
  EXPECT_EQ(state.view.PlayerScreen[3], (ScreenPoint{1600, 1200}));
  form.ButtonDrawClick();
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
  EXPECT_EQ(state.view.PlayerScreen[3], (ScreenPoint{800, 600}));
}

TEST_F(DrawTest, TheLockOnShiftUsesTheControlsCurrentSize) {
  mem.Image1.Resize(1001, 701);
  state.view.OriginX = 0;
  state.view.OriginY = 0;
  mem.Edit7.SetText("15");
  mem.CheckBox3.SetChecked(true);
  // The shift uses the resized control's halves, 1001 / 2 = 500 and 701 / 2 = 350, truncated.
  EXPECT_EQ(state.view.OriginX, 500);
  EXPECT_EQ(state.view.OriginY, 350);
}

}  // namespace
}  // namespace vhr::test
