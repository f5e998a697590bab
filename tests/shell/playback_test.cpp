/*
 * Drives Playback over a 0 to 100 slider with a clock the tests move by hand, and checks where
 * each tick leaves the position, which change events fire, and what the indicator shows. The
 * position is the one play started from plus the whole seconds since then times the speed, which
 * doubles or halves from 1x between 1/4x and 64x. A user's move, a held handle, a pause or a speed
 * change resets the start point.
 */
#include "shell/logic/playback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/manual_clock.h"

namespace vhr::test {
namespace {

// A time slider from 0 to 100 at 10, played by a clock the test moves.
struct PlayRig {
  PlayRig() {
    // Records every position the change event reports, so tests can check that a tick which leaves
    // the position alone fires nothing.
    slider.OnChange = [this] { changes.push_back(slider.Position()); };
    playback.OnStateChange = [this] { ++stateChanges; };
  }

  // Lets time pass, then ticks once, as a slow redraw would.
  void PassAndTick(double seconds) {
    clock.Advance(seconds);
    playback.Tick();
  }

  TrackBar slider{0, 100, 10};
  ManualClock clock;
  Playback playback{slider, clock};
  std::vector<int> changes;  // every position the change event reported
  int stateChanges = 0;
};

class PlaybackTest : public ::testing::Test, public PlayRig {};

TEST_F(PlaybackTest, ThePositionFollowsTheClockTimesTheSpeed) {
  struct Case {
    int faster;  // steps up from 1x; negative: down
    std::vector<double> ticksAt;
    std::vector<int> positions;  // after each tick
  };
  // At 4x a tick at 0.125s has played 0.5 of a position and stays at 10; at 0.25s it reaches 11
  // and at 2.25s 10 + 9 = 19. At 64x, 1.0s gives 10 + 64 = 74.
  const std::vector<Case> cases = {
      {0, {0.5, 0.875, 1.0, 3.75}, {10, 10, 11, 13}},
      {2, {0.125, 0.25, 1.0, 2.25}, {10, 11, 14, 19}},  // 4x
      {-2, {1.0, 3.875, 4.0, 8.0}, {10, 10, 11, 12}},   // 1/4x
      {6, {0.0078125, 0.5, 1.0}, {10, 42, 74}},         // 64x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faster);
    PlayRig fresh;
    for (int i = 0; i < c.faster; ++i) fresh.playback.Faster();
    for (int i = 0; i > c.faster; --i) fresh.playback.Slower();
    fresh.playback.Play();
    double at = 0;
    for (size_t i = 0; i < c.ticksAt.size(); ++i) {
      fresh.PassAndTick(c.ticksAt[i] - at);
      at = c.ticksAt[i];
      EXPECT_EQ(fresh.slider.Position(), c.positions[i]) << "at " << at;
    }
  }
}

// One tick after 5.5s jumps from 10 straight to 15 with a single change event; 5.7s still floors
// to 15 and fires nothing; 6.1s gives 16.
TEST_F(PlaybackTest, ASlowRedrawSkipsPositionsAndEachMoveRedrawsOnce) {
  playback.Play();
  PassAndTick(5.5);
  PassAndTick(0.2);
  PassAndTick(0.4);
  EXPECT_EQ(changes, (std::vector<int>{15, 16}));
}

TEST_F(PlaybackTest, PlayStopsAtTheSlidersMaximum) {
  slider.SetPosition(97);
  changes.clear();
  // At 2x from 97, one second reaches 99; the next ten would pass 100, so the position stops there
  // and play ends, and later ticks change nothing.
  playback.Faster();
  playback.Play();
  PassAndTick(1.0);
  EXPECT_TRUE(playback.Playing());
  PassAndTick(10.0);
  EXPECT_EQ(slider.Position(), 100);
  EXPECT_FALSE(playback.Playing());
  PassAndTick(10.0);
  EXPECT_EQ(changes, (std::vector<int>{99, 100}));
  EXPECT_EQ(playback.Indicator(), "\u275A\u275A 2x");
}

TEST_F(PlaybackTest, PlayFromTheMaximumStartsAgainAtTheMinimum) {
  slider.SetMin(5);
  slider.SetPosition(100);
  changes.clear();
  playback.Play();
  // Play from the maximum first moves to the minimum, firing one change event, then counts from
  // there: 2s gives 7.
  EXPECT_EQ(changes, (std::vector<int>{5}));
  PassAndTick(2.0);
  EXPECT_EQ(slider.Position(), 7);
}

TEST_F(PlaybackTest, PauseHoldsThePositionAndPlayCarriesOnFromIt) {
  playback.Play();
  PassAndTick(2.5);
  playback.Pause();
  PassAndTick(30.0);
  EXPECT_EQ(slider.Position(), 12);
  // Resuming starts timing afresh from 12: the half position played before the pause is dropped,
  // so 13 comes a full second later.
  playback.TogglePlay();
  PassAndTick(0.875);
  EXPECT_EQ(slider.Position(), 12);
  PassAndTick(0.125);
  EXPECT_EQ(slider.Position(), 13);
  // Play, Pause and TogglePlay each fire the state change once.
  EXPECT_EQ(stateChanges, 3);
}

TEST_F(PlaybackTest, AMoveByTheUserIsWherePlayCarriesOnFrom) {
  playback.Play();
  PassAndTick(2.0);
  slider.SetPosition(50);  // a drag, a step, Go to start
  playback.Tick();         // notices the move and starts again from it
  PassAndTick(0.875);
  EXPECT_EQ(slider.Position(), 50);
  PassAndTick(0.125);
  EXPECT_EQ(slider.Position(), 51);
  slider.SetPosition(20);
  // This tick notices the move to 20 and restarts from it, so the three seconds before it are not
  // counted; one more second gives 21.
  PassAndTick(3.0);
  PassAndTick(1.0);
  EXPECT_EQ(slider.Position(), 21);
}

TEST_F(PlaybackTest, AHeldHandleWaitsAndPlayCarriesOnFromWhereItIsLetGo) {
  playback.Play();
  PassAndTick(1.0);
  // While held, ticks leave the position where the user puts it, and timing restarts only on
  // release: 2s after it gives 62.
  playback.SetSliderHeld(true);
  PassAndTick(5.0);
  EXPECT_EQ(slider.Position(), 11);
  slider.SetPosition(60);
  PassAndTick(5.0);
  EXPECT_EQ(slider.Position(), 60);
  playback.SetSliderHeld(false);
  PassAndTick(2.0);
  EXPECT_EQ(slider.Position(), 62);
}

TEST_F(PlaybackTest, ASpeedChangeKeepsThePartOfAPositionPlayedSoFar) {
  playback.Play();
  PassAndTick(2.75);
  EXPECT_EQ(slider.Position(), 12);
  // The 0.75 already played is kept: 0.125s at 2x adds 0.25, reaching 13.0.
  playback.Faster();  // 2x from 12.75
  PassAndTick(0.125);
  EXPECT_EQ(slider.Position(), 13);
  playback.Slower();
  // At 1/2x from 13.0, 1.875s adds 0.9375 and still shows 13; another 0.125s makes exactly 14.
  playback.Slower();  // 1/2x from 13.0
  PassAndTick(1.875);
  EXPECT_EQ(slider.Position(), 13);
  PassAndTick(0.125);
  EXPECT_EQ(slider.Position(), 14);
}

TEST_F(PlaybackTest, SpeedsRunFromAQuarterToSixtyFourTimesAndTheIndicatorShowsThem) {
  EXPECT_EQ(playback.Indicator(), "");
  playback.Play();
  EXPECT_EQ(playback.Indicator(), "\u25B6 1x");
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    playback.Faster();
    shown.push_back(playback.Indicator());
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"\u25B6 2x", "\u25B6 4x", "\u25B6 8x", "\u25B6 16x",
                                      "\u25B6 32x", "\u25B6 64x", "\u25B6 64x", "\u25B6 64x"}));
  playback.Pause();
  EXPECT_EQ(playback.Indicator(), "\u275A\u275A 64x");
  // From 64x, eight steps reach 1/4x and the remaining four are held at that floor.
  for (int i = 0; i < 12; ++i) playback.Slower();
  EXPECT_EQ(playback.Indicator(), "\u275A\u275A 1/4x");
  playback.Faster();
  EXPECT_EQ(playback.Indicator(), "\u275A\u275A 1/2x");
  playback.Faster();
  // Paused at 1x the indicator is empty, as it was before the first Play.
  EXPECT_EQ(playback.Indicator(), "");
}

}  // namespace
}  // namespace vhr::test
