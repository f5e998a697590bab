#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/convert.h"
#include "render_rig.h"

namespace vhr::test {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct LockCase {
  const char* name;
  bool locked;
  const char* id;
  ScreenPoint stored;  // PlayerScreen of the id, when it is in the table
  ScreenPoint origin;  // before the redraw
  ScreenPoint imageSize;
  ScreenPoint expected;
};

const LockCase kLockCases[] = {
    {"the locked player moves to the middle",
     true,
     "3",
     {900, 700},
     {800, 600},
     {1600, 1200},
     {700, 500}},
    {"a never-drawn id shifts by half the image",
     true,
     "5",
     {0, 0},
     {800, 600},
     {1600, 1200},
     {1600, 1200}},
    {"half of the control's current size, rounded toward zero",
     true,
     "15",
     {0, 0},
     {0, 0},
     {1001, 701},
     {500, 350}},
    {"id 16 shifts nothing", true, "16", {0, 0}, {800, 600}, {1600, 1200}, {800, 600}},
    {"id -1 shifts nothing", true, "-1", {0, 0}, {800, 600}, {1600, 1200}, {800, 600}},
    {"unticked: the id is not even read",
     false,
     "abc",
     {0, 0},
     {800, 600},
     {1600, 1200},
     {800, 600}},
    {"shifts saturate instead of wrapping",
     true,
     "0",
     {kMin, kMax},
     {kMax, kMin},
     {1600, 1200},
     {kMax, kMin}},
};

TEST(LockOn, ShiftsTheOriginBeforeDrawing) {
  for (const LockCase& c : kLockCases) {
    RenderRig rig;
    rig.image1.Resize(c.imageSize.x, c.imageSize.y);
    rig.CheckBox3.SetChecked(c.locked);
    rig.Edit7.SetText(c.id);
    rig.view.OriginX = c.origin.x;
    rig.view.OriginY = c.origin.y;
    const int id = std::atoi(c.id);
    if (id >= 0 && id < 16) rig.view.PlayerScreen[static_cast<size_t>(id)] = c.stored;
    rig.Draw();
    EXPECT_EQ(rig.view.OriginX, c.expected.x) << c.name;
    EXPECT_EQ(rig.view.OriginY, c.expected.y) << c.name;
  }
}

TEST(LockOn, IdThatIsNotANumberEndsTheRedrawAfterTheClear) {
  RenderRig rig;
  rig.store.EventList.Append(gameeventtype{});
  rig.CheckBox3.SetChecked(true);
  rig.Edit7.SetText("3a");
  EXPECT_THROW(rig.Draw(), EConvertError);
  EXPECT_EQ(rig.Calls(), kClearCalls);
  EXPECT_EQ(rig.LabelZoom.Caption(), "1.0");
}

// Each redraw centres the marker the previous redraw left.
TEST(LockOn, FollowsThePlayerAcrossRedraws) {
  RenderRig rig;
  gameeventtype sample;
  sample.pid = 3;
  rig.store.EventList.Append(sample);  // at world (0, 0)
  rig.CheckBox3.SetChecked(true);
  rig.Edit7.SetText("3");
  rig.Draw();
  EXPECT_EQ(rig.view.PlayerScreen[3], (ScreenPoint{1600, 1200}));
  rig.Draw();
  EXPECT_EQ(rig.view.OriginX, 800);
  EXPECT_EQ(rig.view.OriginY, 600);
  EXPECT_EQ(rig.view.PlayerScreen[3], (ScreenPoint{800, 600}));
}

}  // namespace
}  // namespace vhr::test
