/*
 * Runs one track pass over small sample lists, once for each walk, and checks four results: the
 * recorded drawing calls, the index of the last sample visited, the time that ended the pass and
 * the window start the painter reports. At zoom 1, sample i of the worked lists lands on pixel
 * (100 + 10i, 200 + 10i). A player's first drawn sample is a single pixel, and each later one
 * draws a line from that player's previous sample, even one before the window. A separate test
 * checks that the indexed walk extends its index only as far as each window needs.
 */
#include "render/track_pass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "track_pass_helpers.h"

namespace vhr::test {
namespace {

class TrackPassTest : public ::testing::TestWithParam<TrackWalk> {};

// Seven samples of players 0 (red) and 1 (blue) at times 10, 10, 11, 11,
// 12, 12, 13; sample i lands on pixel (100 + 10i, 200 + 10i).
SampleList TwoPlayerList(const std::vector<float>& times) {
  SampleList list;
  for (size_t i = 0; i < times.size(); ++i) {
    // Player ids alternate by i % 2, and z is negated so the pixel row comes out as 200 + 10i.
    const auto step = static_cast<float>(10 * i);
    list.Append(Sample(times[i], static_cast<int32_t>(i % 2), 100 + step, -(200 + step)));
  }
  return list;
}

struct PassCase {
  const char* name;
  std::vector<float> times;
  TrackPassSettings settings;
  std::vector<std::string> calls;
  // lastVisited is the index of the last sample the pass visited. endTime is the time of the
  // sample that stopped the pass, or of the last sample when nothing stopped it.
  size_t lastVisited;
  float endTime;
  const char* windowStart;
};

const std::vector<float> kWorkedTimes = {10, 10, 11, 11, 12, 12, 13};

// First case: the samples at 10 become pixels, and those at 11 draw lines from each player's
// sample at 10. The first sample at 12, index 4, stops the pass, so lastVisited is 3 and endTime
// is 12.
const PassCase kPassCases[] = {
    {"two times from 10: stops at the first 12; first samples are pixels",
     kWorkedTimes,
     {.lines = true, .timePos = 10, .timeSpan = 2},
     {"Pixel 100 200 0000FF", "Pixel 110 210 FF0000", "Pen 0000FF", "MoveTo 100 200",
      "LineTo 120 220", "Pen FF0000", "MoveTo 110 210", "LineTo 130 230"},
     3,
     12,
     "10"},
    {"from 11: lines start at the skipped samples at 10",
     kWorkedTimes,
     {.lines = true, .timePos = 11, .timeSpan = 2},
     {"Pen 0000FF", "MoveTo 100 200", "LineTo 120 220", "Pen FF0000", "MoveTo 110 210",
      "LineTo 130 230", "Pen 0000FF", "MoveTo 120 220", "LineTo 140 240", "Pen FF0000",
      "MoveTo 130 230", "LineTo 150 250"},
     5,
     13,
     "11"},
    {"span 0 draws the first sample and stops at the next",
     kWorkedTimes,
     {.lines = true, .timePos = 10, .timeSpan = 0},
     {"Pixel 100 200 0000FF"},
     0,
     10,
     "10"},
    {"window after the last time draws nothing and ends on the last sample",
     kWorkedTimes,
     {.lines = true, .timePos = 14, .timeSpan = 2},
     {},
     6,
     13,
     "none"},
    {"show all draws every sample from the head",
     kWorkedTimes,
     {.lines = true, .showAll = true, .timePos = 12, .timeSpan = 2},
     {"Pixel 100 200 0000FF", "Pixel 110 210 FF0000", "Pen 0000FF", "MoveTo 100 200",
      "LineTo 120 220", "Pen FF0000", "MoveTo 110 210", "LineTo 130 230", "Pen 0000FF",
      "MoveTo 120 220", "LineTo 140 240", "Pen FF0000", "MoveTo 130 230", "LineTo 150 250",
      "Pen 0000FF", "MoveTo 140 240", "LineTo 160 260"},
     6,
     13,
     "10"},
    {"points mode: one pixel per drawn sample",
     kWorkedTimes,
     {.lines = false, .timePos = 10, .timeSpan = 2},
     {"Pixel 100 200 0000FF", "Pixel 110 210 FF0000", "Pixel 120 220 0000FF",
      "Pixel 130 230 FF0000"},
     3,
     12,
     "10"},
    {"a time falling back before the window start is skipped inside the window",
     {10, 10, 9, 9, 11, 12},
     {.lines = true, .timePos = 10, .timeSpan = 2},
     {"Pixel 100 200 0000FF", "Pixel 110 210 FF0000"},
     3,
     11,
     "10"},
    {"a NaN time is drawn and changes nothing",
     {std::nanf(""), 5, std::nanf(""), 6, 7},
     {.lines = true, .timePos = 100, .timeSpan = 1},
     {"Pixel 100 200 0000FF", "Pen 0000FF", "MoveTo 100 200", "LineTo 120 220"},
     3,
     7,
     "NAN"},
};

TEST_P(TrackPassTest, VisitsAndDrawsTheWindow) {
  for (const PassCase& c : kPassCases) {
    const PassRun run = RunPass(GetParam(), TwoPlayerList(c.times), c.settings);
    EXPECT_EQ(run.calls, c.calls) << c.name;
    EXPECT_TRUE(run.result.visitedAny) << c.name;
    EXPECT_EQ(run.result.lastVisited, c.lastVisited) << c.name;
    EXPECT_EQ(run.result.endTime, c.endTime) << c.name;
    EXPECT_EQ(run.windowStart, c.windowStart) << c.name;
  }
}

TEST_P(TrackPassTest, EmptyListVisitsNothing) {
  const PassRun run = RunPass(GetParam(), SampleList(), {});
  EXPECT_FALSE(run.result.visitedAny);
  EXPECT_TRUE(run.calls.empty());
  EXPECT_EQ(run.windowStart, "none");
}

// Ids outside every table still get their track lines.
TEST_P(TrackPassTest, LinksPlayersOfAnyId) {
  // Ids 12, -5 and 70000 each keep their own previous sample, so each sample at time 2 draws a
  // line from that id's sample at time 1. World (1, -1) lands on pixel (1, 1).
  SampleList list;
  for (int32_t pid : {12, -5, 70000}) list.Append(Sample(1, pid, 1, -1));
  for (int32_t pid : {12, -5, 70000}) list.Append(Sample(2, pid, 2, -2));
  const PassRun run = RunPass(GetParam(), list, {.lines = true, .timePos = 0, .timeSpan = 5});
  const std::vector<std::string> expected = {
      "Pixel 1 1 0000FF", "Pixel 1 1 FF0000", "Pixel 1 1 0000FF", "Pen 0000FF",
      "MoveTo 1 1",       "LineTo 2 2",       "Pen FF0000",       "MoveTo 1 1",
      "LineTo 2 2",       "Pen 0000FF",       "MoveTo 1 1",       "LineTo 2 2"};
  EXPECT_EQ(run.calls, expected);
}

// A redraw indexes the samples up to its window and no more, so that the
// first picture of a long log does not wait for the whole index; a window
// further on, or Show All, takes the index further.
TEST(TrackIndexReach, IndexesOnlyAsFarAsTheWindow) {
  constexpr int kPlayers = 16;
  constexpr int kSamples = 100000;
  SampleList list;
  for (int i = 0; i < kSamples; ++i) {
    // Integer division gives sample i the time i / 16, so each time from 0 to 6249 holds one
    // sample per player.
    list.Append(Sample(static_cast<float>(i / kPlayers), i % kPlayers));
  }
  RecordingCanvas canvas;
  const ViewState view{.Zoom = 1.0f};
  const VectorEventLog log;
  const EventLines events(log, {});
  TrackIndex index;
  const auto redraw = [&](TrackPassSettings settings) {
    TrackPainter painter(canvas, view, settings, events);
    return RunTrackPass(list, index, settings, painter);
  };

  // Times 0 to 2 cover samples 0 to 47. Sample 48, at time 3, ends the window and is indexed too,
  // giving 49 entries.
  const TrackPassResult start = redraw({.timePos = 0, .timeSpan = 3});
  EXPECT_EQ(start.lastVisited, size_t{3 * kPlayers - 1});
  EXPECT_EQ(index.Size(), size_t{3 * kPlayers + 1});  // the window and the sample that ends it

  // Times 3000 and 3001 end at sample 3002 * 16 - 1 = 48031. Sample 48032, which ends the window,
  // makes the index 48033 long.
  const TrackPassResult middle = redraw({.timePos = 3000, .timeSpan = 2});
  EXPECT_EQ(middle.lastVisited, size_t{3002 * kPlayers - 1});
  EXPECT_EQ(index.Size(), size_t{3002 * kPlayers + 1});

  redraw({.timePos = 10, .timeSpan = 2});  // back again: nothing more to index
  EXPECT_EQ(index.Size(), size_t{3002 * kPlayers + 1});

  // Show All draws from the head to the end, so every sample gets indexed.
  redraw({.showAll = true});
  EXPECT_EQ(index.Size(), list.Count());
}

INSTANTIATE_TEST_SUITE_P(BothWalks, TrackPassTest,
                         ::testing::Values(TrackWalk::kIndexed, TrackWalk::kFromHead), WalkName);

}  // namespace
}  // namespace vhr::test
