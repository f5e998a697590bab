// Counting samples into screen cells, smoothing the counts, and the ramp
// their levels are shown with.
#include "render/heat_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/heat_ramp.h"

namespace vhr {
namespace {

gameeventtype Sample(int32_t pid, float x, float z, bool blue = false) {
  gameeventtype s;
  s.pid = pid;
  s.x = x;
  s.z = z;
  s.flags = blue ? BlueTeam : 0;
  return s;
}

TEST(HeatGrid, CellsCoverThePictureAndPixelsOffItAreNotCounted) {
  HeatGrid grid(10, 7, 4);  // 3 x 2 cells, the last ones cut by the edge
  EXPECT_EQ(grid.Columns(), 3);
  EXPECT_EQ(grid.Rows(), 2);
  for (const ScreenPoint p : {ScreenPoint{0, 0}, ScreenPoint{3, 3}, ScreenPoint{9, 6},
                              ScreenPoint{-1, 0}, ScreenPoint{10, 0}, ScreenPoint{0, 7}}) {
    grid.Count(p);
  }
  EXPECT_EQ(grid.At(0, 0), 2);
  EXPECT_EQ(grid.At(2, 1), 1);
  EXPECT_EQ(grid.Max(), 2);
}

// The product of (1 4 6 4 1) / 16 with itself: 36/256 at the centre, 1/256
// in the corners, nothing beyond.
TEST(HeatGrid, SmoothingSpreadsALoneCountOverFiveByFiveCells) {
  HeatGrid grid(40, 40, 4);
  grid.Count({20, 20});
  grid.Count({20, 20});
  const HeatGrid smoothed = grid.Smoothed();
  EXPECT_DOUBLE_EQ(smoothed.At(5, 5), 2 * 36 / 256.0);
  EXPECT_DOUBLE_EQ(smoothed.At(7, 7), 2 * 1 / 256.0);
  EXPECT_DOUBLE_EQ(smoothed.At(6, 5), 2 * 24 / 256.0);
  EXPECT_EQ(smoothed.At(8, 5), 0);
  EXPECT_EQ(smoothed.At(5, 2), 0);
  double total = 0;
  for (int row = 0; row < smoothed.Rows(); ++row) {
    for (int column = 0; column < smoothed.Columns(); ++column) total += smoothed.At(column, row);
  }
  EXPECT_DOUBLE_EQ(total, 2);
  EXPECT_DOUBLE_EQ(smoothed.Max(), smoothed.At(5, 5));
}

// At the start-up view (origin 800, 600, zoom 0.03), world (1000, 1000) is
// pixel (829, 570): 1000 x 0.03 in single precision is just under 30.
TEST(HeatGrid, CountsTheAcceptedSamplesWithFinitePlacesWhereTheyAreDrawn) {
  ViewState view;
  view.OriginX = 800;
  view.OriginY = 600;
  SampleList samples;
  samples.Append(Sample(1, 1000, 1000));
  samples.Append(Sample(1, 1000, 1000, true));
  samples.Append(Sample(2, 1000, 1000));
  samples.Append(Sample(1, std::numeric_limits<float>::quiet_NaN(), 0));
  samples.Append(Sample(1, 0, std::numeric_limits<float>::infinity()));
  struct Case {
    HeatFilter filter;
    double count;
  };
  const Case cases[] = {
      {{}, 3},
      {{.player = 1}, 2},
      {{.player = 3}, 0},
      {{.blueTeam = true}, 1},
      {{.blueTeam = false}, 2},
  };
  for (const Case& c : cases) {
    const HeatGrid grid = CountSamples(samples, view, c.filter, 1600, 1200, 1);
    EXPECT_EQ(grid.At(829, 570), c.count);
    EXPECT_EQ(grid.Max(), c.count);  // the NaN and infinite places count nowhere
  }
}

double Luma(Color c) {
  return 0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF);
}

TEST(HeatRamp, RunsFromNearBlackToPaleYellowGettingLighterAllTheWay) {
  EXPECT_EQ(HeatColour(0), 0x040000u);
  EXPECT_EQ(HeatColour(1), 0xA4FFFCu);
  EXPECT_EQ(HeatColour(-3), HeatColour(0));
  EXPECT_EQ(HeatColour(7), HeatColour(1));
  EXPECT_EQ(HeatColour(std::nan("")), HeatColour(0));
  // In steps of 1/128; at 1/256 the 8-bit rounding makes one step a hair darker.
  for (int i = 1; i <= 128; ++i) {
    EXPECT_GT(Luma(HeatColour(i / 128.0)), Luma(HeatColour((i - 1) / 128.0))) << i;
  }
}

}  // namespace
}  // namespace vhr
