/*
 * Checks how world x and z become screen pixels, using a table of worked cases. x is added to the
 * origin's column and z is subtracted from its row, each scaled by the zoom and truncated toward
 * zero. Out-of-range and infinite results are pinned to the int32 limits, and NaN gives 0. A
 * second test shows that the height y never moves the pixel.
 */
#include "render/screen_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vhr {
namespace {

struct MappingCase {
  const char* name;
  float zoom;
  int32_t originX;
  int32_t originY;
  float x;
  float z;
  ScreenPoint expected;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

TEST(ScreenMapping, MapsWorldToPixelsTruncatingTowardZero) {
  // At zoom 0.03, world (-500, 1500) gives column 800 - 15 = 785 and row 600 - 45 = 555.
  const MappingCase cases[] = {
      {"world origin", 0.03f, 800, 600, 0, 0, {800, 600}},
      {"start-up zoom is single precision", 0.03f, 800, 600, -500, 1500, {785, 555}},
      {"negative pixels truncate toward zero", 1.0f, 0, 0, -3.7f, 3.7f, {-3, -3}},
      {"positive pixels truncate toward zero", 1.0f, 0, 0, 2.7f, -2.7f, {2, 2}},
      {"far outside saturates", 1.0f, 0, 0, 1e30f, 1e30f, {kInt32Max, kInt32Min}},
      {"infinities saturate", 1.0f, 0, 0, -kInf, -kInf, {kInt32Min, kInt32Max}},
      {"NaN maps to 0", 1.0f, 5, 5, std::nanf(""), std::nanf(""), {0, 0}},
      {"origin at the limit does not wrap",
       1.0f,
       kInt32Max,
       kInt32Min,
       10,
       10,
       {kInt32Max, kInt32Min}},
  };
  for (const MappingCase& c : cases) {
    const ViewState view{.Zoom = c.zoom, .OriginX = c.originX, .OriginY = c.originY};
    EXPECT_EQ(MapToScreen(view, c.x, c.z), c.expected) << c.name;
  }
}

// Heights a million apart in either direction map to one pixel.
TEST(ScreenMapping, HeightTakesNoPart) {
  const ViewState view{.OriginX = 800, .OriginY = 600};
  gameeventtype low, high;
  low.x = high.x = -500;
  low.z = high.z = 1500;
  low.y = -1e6f;
  high.y = 1e6f;
  EXPECT_EQ(MapToScreen(view, low), MapToScreen(view, high));
}

}  // namespace
}  // namespace vhr
