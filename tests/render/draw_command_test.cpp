/*
 * Drives the whole draw command through a RenderRig, which holds the store, the view, the form's
 * controls and a canvas that records each call. Each test loads samples, sets the track bar
 * position, the time span and the show-all box, calls Draw, and then checks the recorded calls and
 * the From, To and player captions. The caption cases run once for each track walk, so the indexed
 * walk and the from-head walk must give the same captions. The layer test fixes the whole order of
 * calls in one redraw.
 */
#include "render/draw_command.h"

#include <gtest/gtest.h>

#include "render_rig.h"
#include "track_pass_helpers.h"

namespace vhr::test {
namespace {

// The worked list at the start-up view, player 0 at world x = 0, player 1
// at x = 1000 (30 pixels right); both at height 0 (a dot of radius 0).
void LoadWorkedList(RenderRig& rig) {
  // Times for the seven samples. Players 0 and 1 share each time from 10 to 12; time 13 holds
  // player 0 alone.
  const float times[] = {10, 10, 11, 11, 12, 12, 13};
  for (size_t i = 0; i < 7; ++i) {
    // i % 2 alternates the id, and x = pid * 1000 puts player 1 at world x = 1000.
    const auto pid = static_cast<int32_t>(i % 2);
    rig.store.EventList.Append(Sample(times[i], pid, static_cast<float>(pid * 1000), 0));
  }
}

struct CaptionCase {
  const char* name;
  int timePos;
  int timeSpan;
  bool showAll;
  const char* from;
  const char* to;
  const char* players;
};

// Position 10 with span 2 gives From 10 and To 12. Position 14, past the last time 13, shows the
// "From" caption with To as 13. Span 0 leaves the players caption empty.
const CaptionCase kCaptionCases[] = {
    {"window 10 to 12", 10, 2, false, "10", "12", "2"},
    {"window 11 to 13", 11, 2, false, "11", "13", "2"},
    {"span 0 marks the head alone", 10, 0, false, "10", "10", ""},
    {"after the last time: the last sample's time", 14, 2, false, "From", "13", "2"},
    {"show all", 12, 2, true, "10", "13", "2"},
};

TEST(DrawCommand, CaptionsOfTheWindow) {
  for (TrackWalk walk : {TrackWalk::kIndexed, TrackWalk::kFromHead}) {
    for (const CaptionCase& c : kCaptionCases) {
      RenderRig rig;
      LoadWorkedList(rig);
      rig.TrackBar1.SetPosition(c.timePos);
      rig.view.TimeSpan = c.timeSpan;
      rig.CheckBox2.SetChecked(c.showAll);
      rig.Draw(walk);
      // The view's TimePos is expected to follow the track bar position set above.
      EXPECT_EQ(rig.view.TimePos, c.timePos) << c.name;
      EXPECT_EQ(rig.Label5.Caption(), c.from) << c.name;
      EXPECT_EQ(rig.Label4.Caption(), c.to) << c.name;
      EXPECT_EQ(rig.Label16.Caption(), c.players) << c.name;
    }
  }
}

// With no samples, only the clear calls, the map stretch and the font are expected. The players
// caption "5" is cleared, and To and From go back to their captions.
TEST(DrawCommand, EmptyListDrawsOnlyTheMap) {
  RenderRig rig;
  rig.SelectMap(1000, 1000);
  rig.Label16.SetCaption("5");
  rig.Draw();
  std::vector<std::string> expected = kClearCalls;
  expected.push_back("StretchDraw 1375 1055 3775 3455 bitmap 1000x1000");
  expected.push_back("Font 0000FF");
  EXPECT_EQ(rig.Calls(), expected);
  EXPECT_EQ(rig.Label16.Caption(), "");
  EXPECT_EQ(rig.Label4.Caption(), "To");
  EXPECT_EQ(rig.Label5.Caption(), "From");
}

TEST(DrawCommand, TimeCaptionsShowTheSinglePrecisionTime) {
  RenderRig rig;
  rig.store.EventList.Append(Sample(12.4f, 0));
  rig.store.EventList.Append(Sample(13.1f, 0));
  rig.TrackBar1.SetPosition(12);
  rig.view.TimeSpan = 1;
  rig.Draw();
  // 12.4f widened to double prints as 12.3999996185303, because 12.4 has no exact single-precision
  // value.
  EXPECT_EQ(rig.Label5.Caption(), "12.3999996185303");
  EXPECT_EQ(rig.Label4.Caption(), "13.1000003814697");
}

// One redraw in full: clear, map, event-line font, tracks with their event
// line, then the markers of the last time with labels.
TEST(DrawCommand, DrawsLayersInOrder) {
  RenderRig rig;
  rig.SelectMap(1000, 1000);
  rig.SetCalibration("20", "20", "770", "770");
  for (const char* line :
       {"Open File", "Level Name:", "Cinder", "Level No:", "128", "Flag returned"}) {
    rig.ListBox1.AddItem(line);
  }
  // Position 5 is the sixth ListBox1 line, "Flag returned", which is the text the event line
  // writes.
  rig.store.EventLinePositions = {5};
  rig.store.EventList.Append(Sample(1, 0, 0, 0, 0));
  rig.store.EventList.Append(Sample(1, 1, 1000, 0, 0));
  rig.store.EventList.Append(Sample(2, 0, 1000, 1000, 1));
  rig.store.EventList.Append(Sample(2, 1, 0, 0, 1));
  rig.Draw();
  const std::vector<std::string> expected = {
      "Brush 000000", "Pen 000000", "Rectangle 0 0 1600 1200",
      "CopyRect 338 138 937 737 from Image2 0 0 599 599", "Font 0000FF",
      // tracks: the first samples as dots, then lines; the event line
      "Pixel 800 600 0000FF", "Pixel 829 600 FF0000", "Pen 0000FF", "MoveTo 800 600",
      "LineTo 829 570", "TextOut 2 12 Flag returned", "Pen FF0000", "MoveTo 829 600",
      "LineTo 800 600",
      // markers, last sample first
      "Pen FF0000", "Arc 800 600 800 600 800 600 800 600", "MoveTo 0 1199", "LineTo 20 1199",
      "Pen 800080", "MoveTo 800 600", "LineTo 820 600", "Pen 008000", "MoveTo 800 600",
      "LineTo 800 600", "Pen 000080", "MoveTo 800 600", "LineTo 800 580", "Font FF0000",
      "TextOut 810 600 P1 0% Arm:0%  (Ammo:0 0 0)", "Pen 0000FF",
      "Arc 830 570 830 570 830 570 830 570", "MoveTo 0 1199", "LineTo 20 1199", "Pen 800080",
      "MoveTo 830 570", "LineTo 850 570", "Pen 008000", "MoveTo 830 570", "LineTo 830 570",
      "Pen 000080", "MoveTo 830 570", "LineTo 830 550", "Font 0000FF",
      "TextOut 840 570 P0 0% Arm:0%  (Ammo:0 0 0)"};
  EXPECT_EQ(rig.Calls(), expected);
  EXPECT_EQ(rig.Label16.Caption(), "2");
  // PlayerScreen holds where each marker's Arc was centred: 830 570 for player 0 and 800 600 for
  // player 1.
  EXPECT_EQ(rig.view.PlayerScreen[0], (ScreenPoint{830, 570}));
  EXPECT_EQ(rig.view.PlayerScreen[1], (ScreenPoint{800, 600}));
}

}  // namespace
}  // namespace vhr::test
