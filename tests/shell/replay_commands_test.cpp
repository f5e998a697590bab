/*
 * Tests ReplayCommands on a FormTest window: fitting the zoom to the samples, seeking from a
 * double-clicked event line, wheel turns, steps and go-to commands, and play stopping when a log
 * is opened. Each test opens a log through the commands, then checks the view, the slider and the
 * redraws and clears counted after the open.
 */
#include "shell/logic/replay_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_harness.h"
#include "render/screen_mapping.h"
#include "shell/logic/zoom_range.h"
#include "support/manual_clock.h"

namespace vhr::test {
namespace {

using Items = std::vector<std::string>;

// Event lines 1 to 4 between samples. Line 1 comes before the sample at
// 30.5, lines 2 and 3 before the one at 40.9; nothing follows line 4.
const std::string kEventsBetweenSamples =
    SampleLines("10", 0, "0", "0", "0") + SampleLines("20", 0, "0", "0", "0") +
    "Setting up: one\n" + SampleLines("30.5", 0, "0", "0", "0") + "Setting up: two\n" +
    "Setting up: three\n" + SampleLines("40.9", 0, "0", "0", "0") +
    SampleLines("50", 0, "0", "0", "0") + "Setting up: four\n";

class CommandsTest : public FormTest {
 protected:
  // Keeps the log file alive in the fixture while the window uses it; each call replaces the
  // previous one.
  void Open(const std::string& text) {
    log_ = std::make_unique<TempLog>(text);
    ASSERT_TRUE(commands.OpenLog(log_->Path()));
    ForgetHistory();
  }

  ManualClock clock;
  ReplayCommands commands{form, mem.Controls(), state, clock};

 private:
  std::unique_ptr<TempLog> log_;
};

// For each image size, every finite sample must land inside the image, and the side with the
// smaller margin keeps about 5% of its length on each edge.
TEST_F(CommandsTest, ZoomToFitPutsEverySampleInsideTheImageWithAMargin) {
  struct Case {
    int width;
    int height;
    std::string log;
  };
  const std::string wide = SampleLines("1", 0, "-5000", "0", "100") +
                           SampleLines("2", 1, "7000", "0", "300") +
                           SampleLines("3", 0, "1000", "0", "-200");
  const std::string tall =
      SampleLines("1", 0, "10", "0", "-9000") + SampleLines("2", 1, "-30", "0", "12000") +
      // Not finite: left out of the fit, drawn wherever it falls.
      SampleLines("3", 2, "inf", "0", "0") + SampleLines("4", 2, "0", "0", "nan");
  const std::vector<Case> cases = {
      {1600, 1200, wide}, {650, 400, wide}, {300, 900, wide}, {651, 401, tall}, {1600, 200, tall}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    mem.Image1.Resize(c.width, c.height);
    Open(c.log);
    commands.ZoomToFit();
    int marginX = c.width;
    int marginY = c.height;
    const SampleList& samples = state.replay.EventList;
    for (size_t i = 0; i < samples.Count(); ++i) {
      if (!std::isfinite(samples[i].x) || !std::isfinite(samples[i].z)) continue;
      const ScreenPoint at = MapToScreen(state.view, samples[i]);
      EXPECT_GE(at.x, 0);
      EXPECT_LT(at.x, c.width);
      EXPECT_GE(at.y, 0);
      EXPECT_LT(at.y, c.height);
      marginX = std::min({marginX, at.x, c.width - 1 - at.x});
      marginY = std::min({marginY, at.y, c.height - 1 - at.y});
    }
    // The tighter side keeps about 5% on each edge, and no more.
    const double tighter =
        std::min(static_cast<double>(marginX) / c.width, static_cast<double>(marginY) / c.height);
    EXPECT_NEAR(tighter, 0.05, 0.01);
    // The zoom handlers' steps: cleared, the map cache refreshed, redrawn.
    EXPECT_EQ(Redraws(), 1);
    // The image is cleared twice and redrawn once for the fit, as one zoom handler run does.
    EXPECT_EQ(Clears(), 2);
  }
}

TEST_F(CommandsTest, ZoomToFitCentresOnePlaceAndKeepsTheZoom) {
  Open(SampleLines("1", 0, "400", "0", "-100") + SampleLines("2", 1, "400", "0", "-100"));
  state.view.Zoom = 0.5f;
  commands.ZoomToFit();
  EXPECT_EQ(state.view.Zoom, 0.5f);
  // With every sample at one place there is no extent to fit: the zoom stays 0.5 and the place
  // goes to the image centre, 800,600.
  EXPECT_EQ(MapToScreen(state.view, 400, -100), (ScreenPoint{800, 600}));
}

TEST_F(CommandsTest, ZoomToFitStaysInsideTheZoomRange) {
  struct Case {
    std::string log;
    long double zoom;
  };
  // A span of 2e9 units needs less than the smallest zoom and one of 0.002 more than the largest,
  // so each clamps to its end of the range.
  const std::vector<Case> cases = {
      {SampleLines("1", 0, "-1e9", "0", "0") + SampleLines("2", 0, "1e9", "0", "0"), kMinZoom},
      {SampleLines("1", 0, "0", "0", "0.001") + SampleLines("2", 0, "0.002", "0", "0"), kMaxZoom},
  };
  for (const Case& c : cases) {
    Open(c.log);
    commands.ZoomToFit();
    EXPECT_EQ(state.view.Zoom, static_cast<float>(c.zoom));
    // Fitting or not, the middle of the samples is at the centre, up to
    // the truncation of the origin and of each position.
    const int sum = MapToScreen(state.view, state.replay.EventList[0]).x +
                    MapToScreen(state.view, state.replay.EventList[1]).x;
    // The two screen x values add up to the image width, give or take 2, when their middle is at
    // the centre.
    EXPECT_NEAR(sum, kImage1Width, 2);
  }
}

TEST_F(CommandsTest, ZoomToFitWithoutASampleDoesNothing) {
  Open("time:5\nSetting up: nobody here\n");
  const ViewState before = state.view;
  commands.ZoomToFit();
  EXPECT_EQ(state.view.Zoom, before.Zoom);
  EXPECT_EQ(state.view.OriginX, before.OriginX);
  EXPECT_EQ(Redraws(), 0);
  EXPECT_TRUE(image1.Calls().empty());
}

TEST_F(CommandsTest, ADoubleClickedEventLineMovesTheSliderToTheFirstSampleAfterIt) {
  Open(kEventsBetweenSamples);
  ASSERT_EQ(mem.ListBox1.Items(), (Items{"Open File", "#   1 (20.0secs)  one",
                                         "#   2 (30.5secs)  two", "#   3 (30.5secs)  three",
                                         "#   4 (50.0secs)  four", "Entries:", "5", "Closing"}));
  struct Case {
    int line;
    int position;  // where the slider stands after the click
  };
  // From 10: each move redraws through the slider's change event.
  const std::vector<Case> cases = {{1, 30}, {3, 40}, {2, 40}, {0, 40},  {4, 40},
                                   {5, 40}, {6, 40}, {1, 30}, {99, 30}, {-1, 30}};
  std::vector<int> expectedRedraws;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.position != mem.TrackBar1.Position()) expectedRedraws.push_back(c.position);
    commands.SeekToEventLine(c.line);
    EXPECT_EQ(mem.TrackBar1.Position(), c.position);
  }
  EXPECT_EQ(redrawPositions, expectedRedraws);
}

TEST_F(CommandsTest, EachNotchOfTheWheelRunsAZoomHandlerOnce) {
  struct Case {
    std::vector<int> turns;
    int steps;  // zoom-ins minus zoom-outs
    int redraws;
  };
  // A notch is 120: 60 and 60 add up to one, 119 alone is none, and for 40, 40, 40, -120 the third
  // turn completes a zoom-in and the fourth a zoom-out, two redraws and no net change.
  const std::vector<Case> cases = {
      {{120}, 1, 1},
      {{-120}, -1, 1},
      {{360}, 3, 3},
      {{60, 60}, 1, 1},
      {{119}, 0, 0},
      {{-240, 120}, -1, 3},
      {{40, 40, 40, -120}, 0, 2},
  };
  for (const Case& c : cases) {
    // A fresh ReplayCommands per case, so no part-notch is carried over from the case before.
    ReplayCommands fresh{form, mem.Controls(), state, clock};
    state.view.Zoom = 0.03f;
    ForgetHistory();
    for (int turn : c.turns) fresh.WheelTurned(turn);
    long double zoom = 0.03f;
    // Rounded to float after each step, as the stored zoom is, so the comparison can be exact.
    for (int i = 0; i < c.steps; ++i) zoom = static_cast<float>(zoom * 1.1L);
    for (int i = 0; i > c.steps; --i) zoom = static_cast<float>(zoom * (1.0L / 1.1L));
    EXPECT_EQ(state.view.Zoom, static_cast<float>(zoom)) << c.steps;
    EXPECT_EQ(Redraws(), c.redraws);
  }
}

TEST_F(CommandsTest, StepsAndGoToMoveTheSliderWithinItsRange) {
  Open(kEventsBetweenSamples);
  commands.StepForward();
  commands.StepForward();
  EXPECT_EQ(mem.TrackBar1.Position(), 12);
  commands.StepBack();
  EXPECT_EQ(mem.TrackBar1.Position(), 11);
  // The slider runs from the first sample at 10 to the last at 50; steps past either end leave it
  // alone and do not redraw.
  commands.GoToEnd();
  commands.StepForward();
  EXPECT_EQ(mem.TrackBar1.Position(), 50);
  commands.GoToStart();
  commands.StepBack();
  EXPECT_EQ(mem.TrackBar1.Position(), 10);
  EXPECT_EQ(redrawPositions, (std::vector<int>{11, 12, 11, 50, 10}));
}

TEST_F(CommandsTest, OpeningStopsPlay) {
  Open(kEventsBetweenSamples);
  commands.PlayPause();
  ASSERT_TRUE(commands.Player().Playing());
  TempLog other(SampleLines("1", 0, "0", "0", "0"));
  commands.OpenLog(other.Path());
  EXPECT_FALSE(commands.Player().Playing());
}

}  // namespace
}  // namespace vhr::test
