/*
 * Checks that LockOnShift moves the view origin so the locked player's last drawn marker lands at
 * the middle of the image. In the first case, X becomes 800 + 1600 / 2 - 900 = 700 and Y becomes
 * 600 + 600 - 700 = 500. An id never drawn keeps its stored (0, 0), so the origin shifts by a full
 * half image. Ids outside 0..15 leave the origin alone. The sums saturate at the int32_t ends.
 */
#include "render/lock_on.h"

#include <gtest/gtest.h>

#include <limits>

namespace vhr {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct LockCase {
  const char* name;
  int id;
  // ScreenPoint is reused here for a width and height pair, and imageSize holds the control's
  // size.
  ScreenPoint stored;  // PlayerScreen of the id, when it is in the table
  ScreenPoint origin;  // before the shift
  ScreenPoint imageSize;
  ScreenPoint expected;
};

const LockCase kLockCases[] = {
    {"the locked player moves to the middle", 3, {900, 700}, {800, 600}, {1600, 1200}, {700, 500}},
    {"a never-drawn id shifts by half the image",
     5,
     {0, 0},
     {800, 600},
     {1600, 1200},
     {1600, 1200}},
    {"half of the control's current size, rounded toward zero",
     15,
     {0, 0},
     {0, 0},
     {1001, 701},
     {500, 350}},
    {"id 16 shifts nothing", 16, {0, 0}, {800, 600}, {1600, 1200}, {800, 600}},
    {"id -1 shifts nothing", -1, {0, 0}, {800, 600}, {1600, 1200}, {800, 600}},
    {"shifts saturate instead of wrapping",
     0,
     {kMin, kMax},
     {kMax, kMin},
     {1600, 1200},
     {kMax, kMin}},
};

TEST(LockOn, ShiftsTheOriginByTheLockedPlayersMarker) {
  for (const LockCase& c : kLockCases) {
    ViewState view{.OriginX = c.origin.x, .OriginY = c.origin.y};
    // Filling every other slot with -7 makes a read from the wrong id change the result.
    view.PlayerScreen.fill({-7, -7});  // where the other ids were last drawn
    // Only ids inside the 16-entry table get a stored point; -1 and 16 are left out.
    if (c.id >= 0 && c.id < 16) view.PlayerScreen[static_cast<size_t>(c.id)] = c.stored;
    LockOnShift(view, c.id, c.imageSize.x, c.imageSize.y);
    EXPECT_EQ(view.OriginX, c.expected.x) << c.name;
    EXPECT_EQ(view.OriginY, c.expected.y) << c.name;
  }
}

}  // namespace
}  // namespace vhr
