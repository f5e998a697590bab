#include "render/tracks_and_markers.h"

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "render_rig.h"
#include "track_pass_helpers.h"

namespace vhr::test {
namespace {

// The worked list at the start-up view, player 0 at world x = 0, player 1
// at x = 1000 (30 pixels right); both at height 0 (a dot of radius 0).
void LoadWorkedList(RenderRig& rig) {
  const float times[] = {10, 10, 11, 11, 12, 12, 13};
  for (size_t i = 0; i < 7; ++i) {
    const auto pid = static_cast<int32_t>(i % 2);
    rig.store.EventList.Append(Sample(times[i], pid, static_cast<float>(pid * 1000), 0));
  }
}

std::string Shown(std::optional<float> time) {
  return time ? FloatToStr(*time) : "none";
}

struct ReadoutCase {
  const char* name;
  float timePos;
  int64_t timeSpan;
  bool showAll;
  const char* start;
  const char* end;
  const char* players;
};

const ReadoutCase kReadoutCases[] = {
    {"window 10 to 12", 10, 2, false, "10", "12", "2"},
    {"window 11 to 13", 11, 2, false, "11", "13", "2"},
    {"span 0 marks the head alone", 10, 0, false, "10", "10", ""},
    {"after the last time: the last sample's time", 14, 2, false, "none", "13", "2"},
    {"show all", 12, 2, true, "10", "13", "2"},
};

TEST(TracksAndMarkers, ReadoutsOfTheWindow) {
  for (TrackWalk walk : {TrackWalk::kIndexed, TrackWalk::kFromHead}) {
    for (const ReadoutCase& c : kReadoutCases) {
      RenderRig rig;
      LoadWorkedList(rig);
      rig.settings = {
          .lines = true, .showAll = c.showAll, .timePos = c.timePos, .timeSpan = c.timeSpan};
      const ReplayReadouts readouts = rig.DrawTracks(walk);
      EXPECT_EQ(Shown(readouts.windowStart), c.start) << c.name;
      EXPECT_EQ(Shown(readouts.windowEnd), c.end) << c.name;
      EXPECT_EQ(readouts.players, c.players) << c.name;
    }
  }
}

// The walk back ends on the list head even when the head's time is
// earlier than the last time: no players count then.
TEST(TracksAndMarkers, TwoSamplesOfTwoTimesShowNoPlayersCount) {
  for (TrackWalk walk : {TrackWalk::kIndexed, TrackWalk::kFromHead}) {
    RenderRig rig;
    rig.store.EventList.Append(Sample(10, 0));
    rig.store.EventList.Append(Sample(11, 1));
    const ReplayReadouts readouts = rig.DrawTracks(walk);
    EXPECT_EQ(Shown(readouts.windowEnd), "11");
    EXPECT_EQ(readouts.players, "");
    EXPECT_EQ(rig.view.PlayerScreen[1], (ScreenPoint{800, 600})) << "the last sample is marked";
  }
}

TEST(TracksAndMarkers, EmptyListDrawsNothingButSetsTheFont) {
  RenderRig rig;
  const ReplayReadouts readouts = rig.DrawTracks();
  EXPECT_EQ(rig.Calls(), std::vector<std::string>{"Font 0000FF"});
  EXPECT_FALSE(readouts.windowStart);
  EXPECT_FALSE(readouts.windowEnd);
  EXPECT_EQ(readouts.players, "");
}

// Tracks with their event line, then the markers of the last time with
// labels, last sample first.
TEST(TracksAndMarkers, DrawsTracksThenMarkers) {
  RenderRig rig;
  rig.eventLog.items = {"Open File", "Level Name:", "Cinder", "Level No:", "128", "Flag returned"};
  rig.store.EventLinePositions = {5};
  rig.store.EventList.Append(Sample(1, 0, 0, 0, 0));
  rig.store.EventList.Append(Sample(1, 1, 1000, 0, 0));
  rig.store.EventList.Append(Sample(2, 0, 1000, 1000, 1));
  rig.store.EventList.Append(Sample(2, 1, 0, 0, 1));
  const ReplayReadouts readouts = rig.DrawTracks();
  const std::vector<std::string> expected = {
      "Font 0000FF",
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
  EXPECT_EQ(readouts.players, "2");
  EXPECT_EQ(rig.view.PlayerScreen[0], (ScreenPoint{830, 570}));
  EXPECT_EQ(rig.view.PlayerScreen[1], (ScreenPoint{800, 600}));
}

}  // namespace
}  // namespace vhr::test
