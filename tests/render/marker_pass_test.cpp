/*
 * Checks how DrawMarker draws one sample: the outline, a height tick near the bottom of the image,
 * three axis lines and, when asked, a label. It also checks that DrawMarker records the screen
 * point of ids 0..15 in the view. MarkerLabel's text format is checked on its own. RunMarkerPass
 * is checked as it walks back from a given sample over the samples sharing the last time, and for
 * the players readout it returns.
 */
#include "render/marker_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/replay_store.h"
#include "support/recording_canvas.h"

namespace vhr::test {
namespace {

// The view puts world (0, 0) at sx = 400.0, sy = 300.0.
const ViewState kView{.Zoom = 0.03f, .OriginX = 400, .OriginY = 300};

// Only pid and height are set; every other field keeps its default, so the axes and label take
// their default values.
gameeventtype OnFoot(int32_t pid, float height) {
  gameeventtype s;
  s.pid = pid;
  s.y = height;
  return s;
}

struct MarkerCase {
  const char* name;
  gameeventtype sample;
  bool names;
  std::vector<std::string> calls;
};

// These are the axis calls expected for a default-constructed sample's orientation, shared by
// every case that leaves dir, up and right alone.
const std::vector<std::string> kDefaultAxes = {
    "Pen 800080", "MoveTo 400 300", "LineTo 420 300",   // dir: 20 pixels right
    "Pen 008000", "MoveTo 400 300", "LineTo 400 300",   // up: no length
    "Pen 000080", "MoveTo 400 300", "LineTo 400 280"};  // right: 20 pixels up

std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Axes are expected at 20 pixels per unit, with x to the right and z upward on screen. dir (0.5,
// 0, -0.5) ends at (410, 310), up (-1, 0, 0) at (380, 300), and right with z = 0.25 at (400, 295).
std::vector<MarkerCase> MarkerCases() {
  gameeventtype tilted = OnFoot(1, -500);
  tilted.flags = BlueTeam;
  tilted.dir = {0.5f, 0, -0.5f};
  tilted.up = {-1, 0, 0};
  tilted.right = {0, 0, 0.25f};
  // Height -500 gives a circle of radius 10 with its tick at y 1159. Height 250 gives a cross of
  // half-size 5 with its tick at 1219, past the 1200-pixel image.
  return {
      {"below ground: circle of radius 10, tick above the bottom", OnFoot(0, -500), false,
       Concat({{"Pen 0000FF", "Arc 390 290 410 310 400 290 400 290", "MoveTo 0 1159",
                "LineTo 20 1159"},
               kDefaultAxes})},
      {"above ground: cross of half-size 5, tick below the image", OnFoot(0, 250), false,
       Concat({{"Pen 0000FF", "MoveTo 405 305", "LineTo 395 295", "MoveTo 395 305",
                "LineTo 405 295", "MoveTo 0 1219", "LineTo 20 1219"},
               kDefaultAxes})},
      {"NaN height: a cross of no size", OnFoot(0, std::nanf("")), false,
       Concat({{"Pen 0000FF", "MoveTo 0 0", "LineTo 0 0", "MoveTo 0 0", "LineTo 0 0", "MoveTo 0 0",
                "LineTo 20 0"},
               kDefaultAxes})},
      {"axes in team-independent colours from the x and z components",
       tilted,
       false,
       {"Pen FF0000", "Arc 390 290 410 310 400 290 400 290", "MoveTo 0 1159", "LineTo 20 1159",
        "Pen 800080", "MoveTo 400 300", "LineTo 410 310", "Pen 008000", "MoveTo 400 300",
        "LineTo 380 300", "Pen 000080", "MoveTo 400 300", "LineTo 400 295"}},
      {"names on: label right of the marker in the team colour", OnFoot(0, -500), true,
       Concat({{"Pen 0000FF", "Arc 390 290 410 310 400 290 400 290", "MoveTo 0 1159",
                "LineTo 20 1159"},
               kDefaultAxes,
               {"Font 0000FF", "TextOut 410 300 P0 0% Arm:0%  (Ammo:0 0 0)"}})},
      {"an id outside the name table gets an empty name", OnFoot(16, -500), true,
       Concat({{"Pen 0000FF", "Arc 390 290 410 310 400 290 400 290", "MoveTo 0 1159",
                "LineTo 20 1159"},
               kDefaultAxes,
               {"Font 0000FF", "TextOut 410 300  0% Arm:0%  (Ammo:0 0 0)"}})},
  };
}

// The blue-team sample is expected with pen FF0000 and the others with 0000FF. The label is
// written 10 pixels right of the marker.
TEST(Marker, DrawsOutlineHeightTickAxesAndLabel) {
  for (const MarkerCase& c : MarkerCases()) {
    RecordingCanvas canvas;
    ViewState view = kView;
    DrawMarker(c.sample, {.names = c.names, .imageHeight = 1200}, DefaultPlayerNames(), view,
               canvas);
    EXPECT_EQ(canvas.Calls(), c.calls) << c.name;
  }
}

// World (1000, 500) at zoom 0.03 is 30 pixels right and 15 up from (400, 300), which gives (430,
// 285). Only the drawn id's slot may change, and only for ids 0..15.
TEST(Marker, RecordsScreenPositionOnlyForTableIds) {
  for (int32_t pid : {-1, 0, 15, 16, 1000}) {
    ViewState view = kView;
    view.PlayerScreen.fill({7, 7});
    RecordingCanvas canvas;
    gameeventtype sample = OnFoot(pid, 0);
    sample.x = 1000;  // 30 pixels right, 15 up
    sample.z = 500;
    const bool recorded = DrawMarker(sample, {.names = false, .imageHeight = 1200},
                                     DefaultPlayerNames(), view, canvas);
    EXPECT_EQ(recorded, pid >= 0 && pid < 16) << pid;
    for (int32_t id = 0; id < 16; ++id) {
      const ScreenPoint expected = id == pid ? ScreenPoint{430, 285} : ScreenPoint{7, 7};
      EXPECT_EQ(view.PlayerScreen[static_cast<size_t>(id)], expected) << pid << " " << id;
    }
  }
}

TEST(MarkerLabel, FormatsFootAndVehicleLabels) {
  gameeventtype onFoot;
  onFoot.health = 100;
  onFoot.armour = 0.5f;
  onFoot.ammo = 30;
  onFoot.bombs = 2;
  onFoot.gas = 1;
  gameeventtype driving;
  driving.health = 45;
  driving.flags = HasFlag;
  driving.vehicle = 76;
  driving.fuel = 0.25f;
  gameeventtype unknownVehicle = driving;
  unknownVehicle.vehicle = 999;
  unknownVehicle.flags = 0;
  EXPECT_EQ(MarkerLabel(onFoot, "P0"), "P0 100% Arm:50%  (Ammo:30 2 1)");
  EXPECT_EQ(MarkerLabel(driving, "Player7"), "Pla 45% Arm:0% FLG Veh:Tank-Green Fuel:25%");
  EXPECT_EQ(MarkerLabel(unknownVehicle, ""), " 45% Arm:0%  Veh:Unk Fuel:25%");
}

// Sample i has player id i at world x = 100 i; each marker draws one Arc
// at its own pixel, so the Arcs tell which samples were marked.
struct WalkCase {
  const char* name;
  std::vector<float> times;
  // last is the index the pass starts from; markedPids lists the ids in the order their markers
  // are expected.
  size_t last;
  std::vector<int32_t> markedPids;
  std::string players;
};

// The walk marks every sample sharing the last time. The readout is one more than the id of the
// first earlier sample it meets, so meeting pid 1 gives "2". When the walk reaches the head
// instead, the readout is empty.
const WalkCase kWalkCases[] = {
    {"marks back to the sample before the last time", {9, 10, 11, 11, 11}, 4, {4, 3, 2}, "2"},
    {"a step back onto the head ends the walk there, whatever its time",
     {10, 11, 11, 11},
     3,
     {3, 2, 1},
     ""},
    {"two samples, the head the earlier", {10, 11}, 1, {1}, ""},
    {"the head shares the last time and is marked too", {11, 11, 11}, 2, {2, 1, 0}, ""},
    {"the head alone", {11, 12}, 0, {0}, ""},
    {"a NaN time counts as the same time", {9, 10, std::nanf(""), 11, 11}, 4, {4, 3, 2}, "2"},
    {"starting from the middle of the list", {9, 10, 11, 11, 12}, 3, {3, 2}, "2"},
};

TEST(MarkerPass, WalksBackOverTheLastTime) {
  for (const WalkCase& c : kWalkCases) {
    SampleList list;
    for (size_t i = 0; i < c.times.size(); ++i) {
      gameeventtype s = OnFoot(static_cast<int32_t>(i), -50);  // radius 1
      s.time = c.times[i];
      s.x = static_cast<float>(i) * 100;
      list.Append(s);
    }
    RecordingCanvas canvas;
    ViewState view{.Zoom = 1.0f};
    const MarkerPassResult result = RunMarkerPass(
        list, c.last, {.names = false, .imageHeight = 1200}, DefaultPlayerNames(), view, canvas);
    std::vector<std::string> expectedArcs;
    PlayerSet expectedRecorded;
    for (int32_t pid : c.markedPids) {
      expectedRecorded.set(static_cast<size_t>(pid));
      const int x = pid * 100;
      // With zoom 1 and origin (0, 0), a radius-1 circle at x = 100 × pid is expected as this Arc.
      expectedArcs.push_back(fmt::format("Arc {} -1 {} 1 {} -1 {} -1", x - 1, x + 1, x, x));
    }
    std::vector<std::string> arcs;
    for (const std::string& call : canvas.Calls()) {
      if (call.starts_with("Arc")) arcs.push_back(call);
    }
    EXPECT_EQ(arcs, expectedArcs) << c.name;
    EXPECT_EQ(result.players, c.players) << c.name;
    EXPECT_EQ(result.recorded, expectedRecorded) << c.name;
  }
}

TEST(MarkerPass, PlayersReadoutIsOneMoreThanTheIdWithoutOverflow) {
  SampleList list;
  gameeventtype head = OnFoot(0, 0);
  head.time = 0;
  gameeventtype before = OnFoot(2147483647, 0);
  before.time = 1;
  gameeventtype last = OnFoot(0, 0);
  last.time = 2;
  list.Append(head);
  list.Append(before);
  list.Append(last);
  RecordingCanvas canvas;
  ViewState view;
  // The earlier sample's id is the int32_t maximum, so adding one must not wrap, and the readout
  // is expected as 2147483648.
  EXPECT_EQ(RunMarkerPass(list, 2, {}, DefaultPlayerNames(), view, canvas).players, "2147483648");
}

}  // namespace
}  // namespace vhr::test
