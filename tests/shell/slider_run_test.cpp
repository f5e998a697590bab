// The positions a recording steps the time slider through.
#include "shell/logic/slider_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/logic/frame_sharing.h"

namespace vhr {
namespace {

std::vector<int> Positions(const SliderRun& run) {
  std::vector<int> positions;
  for (int64_t frame = 0; frame < run.Frames(); ++frame) positions.push_back(run.Position(frame));
  return positions;
}

TEST(SliderRunTest, StepsFromOnePositionToAnotherEndingAtTheTarget) {
  struct Case {
    int from;
    int to;
    double positions;
    int frames;
    std::vector<int> want;
  };
  const Case cases[] = {
      {3, 3, 1, 1, {3}},                                        // no distance: one frame
      {0, 4, 2, 1, {0, 2, 4}},                                  // --step 2, landing on the target
      {0, 5, 2, 1, {0, 2, 4, 5}},                               // the last step cut short
      {5, 0, 2, 1, {5, 3, 1, 0}},                               // backwards
      {10, 12, 1, 4, {10, 10, 10, 10, 11, 11, 11, 11, 12}},     // 1x at 4 frames a second
      {0, 3, 0.5, 2, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}},  // 1/2x at 2 frames a second
      {0, 100, 64, 10, {0, 6, 12, 19, 25, 32, 38, 44, 51, 57, 64, 70, 76, 83, 89, 96, 100}},
      {0, 2, 0.25, 10, std::vector<int>(40, 0)},  // 1/4x: 40 frames per position
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.from << " to " << c.to << " by " << c.positions << "/" << c.frames);
    const std::vector<int> positions = Positions(SliderRun(c.from, c.to, c.positions, c.frames));
    if (c.positions == 0.25) {
      ASSERT_EQ(positions.size(), 81u);
      EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 40), c.want);
      EXPECT_EQ(positions[40], 1);
      EXPECT_EQ(positions[79], 1);
      EXPECT_EQ(positions[80], 2);
    } else {
      EXPECT_EQ(positions, c.want);
    }
  }
}

// A clip at the playback speed: the slider moves speed positions a second
// of clip, at ten frames a second.
TEST(SliderRunTest, AClipMovesAtThePlaybackSpeed) {
  EXPECT_EQ(ClipRun(20, 23, 2).Frames(), 16);
  EXPECT_EQ(ClipRun(20, 23, 2).Position(5), 21);
  EXPECT_EQ(ClipRun(0, 10, 1).Frames(), 101);
  EXPECT_EQ(ClipRun(0, 10, 1).Position(99), 9);
  EXPECT_EQ(ClipRun(0, 640, 64).Frames(), 101);
}

TEST(SliderRunTest, TheWholeRangeOfTheSliderCountsWithoutOverflow) {
  const SliderRun run(-2147483647 - 1, 2147483647, 1, 1);
  EXPECT_EQ(run.Frames(), int64_t{4294967296});
  EXPECT_EQ(run.Position(0), -2147483647 - 1);
  EXPECT_EQ(run.Position(4294967294), 2147483646);
  EXPECT_EQ(run.Position(4294967295), 2147483647);
}

}  // namespace
}  // namespace vhr
