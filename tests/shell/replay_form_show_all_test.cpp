// Show All's kept picture on recording surfaces: what a slider step draws
// when it puts the picture back, and that a box without a number or a map
// that fails to draw ends or reports the redraw as it does without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_harness.h"
#include "platform/convert.h"
#include "shell/logic/show_all_picture.h"
#include "support/failing_canvas.h"
#include "support/size_only_bitmap.h"

namespace vhr::test {
namespace {

using Calls = std::vector<std::string>;

const Calls kClearCalls = {"Brush 000000", "Pen 000000", "Rectangle 0 0 1600 1200"};

Calls Concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

gameeventtype Sample(float time, int32_t pid, float x) {
  gameeventtype s;
  s.time = time;
  s.pid = pid;
  s.x = x;
  return s;
}

// Player 3 at the world's origin, which the start-up view draws at the
// image's centre, and player 1 beside it, at two times.
class ShowAllTest : public FormTest {
 protected:
  ShowAllTest() {
    for (float time : {1.0f, 2.0f}) {
      state.replay.EventList.Append(Sample(time, 3, 0));
      state.replay.EventList.Append(Sample(time, 1, 1000));
    }
    state.replay.MapIndex = 0;
    state.tables.MapTable[0].bitmap = std::make_shared<SizeOnlyBitmap>(1000, 1000);
    mem.Edit5.SetText("20");
    mem.Edit6.SetText("20");
    mem.Edit3.SetText("770");
    mem.Edit4.SetText("770");
    mem.CheckBox2.SetChecked(true);
    ForgetHistory();
  }
};

TEST_F(ShowAllTest, ASliderStepPutsThePictureBackAndDrawsNoSample) {
  const std::string from = mem.Label5.Caption();
  const std::string to = mem.Label4.Caption();
  const std::string players = mem.Label16.Caption();
  mem.Label5.SetCaption("");
  mem.Label4.SetCaption("");
  mem.Label16.SetCaption("?");
  mem.TrackBar1.SetPosition(2);
  EXPECT_EQ(image1.Calls(), Concat({kClearCalls, kClearCalls, {"Restore Image1"}}));
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(state.view.TimePos, 2);
  EXPECT_EQ(mem.Label5.Caption(), from);
  EXPECT_EQ(mem.Label4.Caption(), to);
  EXPECT_EQ(mem.Label16.Caption(), players);
}

// The boxes are read, in the same order, before the kept picture is put
// back: one that holds no number ends the redraw on a black image, and the
// picture is still kept for the next redraw, since nothing but the clear
// step was drawn.
TEST_F(ShowAllTest, ABoxWithoutANumberEndsTheRedrawBeforeThePictureIsPutBack) {
  struct Case {
    const char* name;
    bool withMap;
    bool lockOn;
    MemoryEditBox SpiedForm::*box;
  };
  const Case cases[] = {{"lock-on id", true, true, &SpiedForm::Edit7},
                        {"offset x, map shown", true, false, &SpiedForm::Edit3},
                        {"offset y, map shown", true, false, &SpiedForm::Edit4},
                        {"scale y, map shown", true, false, &SpiedForm::Edit6},
                        {"scale x, no map", false, false, &SpiedForm::Edit5}};
  state.view.PlayerScreen[3] = {800, 600};  // the lock on player 3 moves nothing
  mem.Edit7.SetText("3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem.CheckBoxMap.SetChecked(c.withMap);
    mem.CheckBox3.SetChecked(c.lockOn);
    form.ButtonDrawClick();
    const std::string good = (mem.*c.box).Text();
    (mem.*c.box).SetText("1,5x");
    mem.LabelZoom.SetCaption("kept");
    ForgetHistory();
    EXPECT_THROW(mem.TrackBar1.SetPosition(mem.TrackBar1.Position() == 1 ? 2 : 1), EConvertError);
    EXPECT_EQ(image1.Calls(), Concat({kClearCalls, kClearCalls}));
    EXPECT_EQ(mem.LabelZoom.Caption(), "kept");
    (mem.*c.box).SetText(good);
    ForgetHistory();
    form.ButtonDrawClick();
    EXPECT_EQ(image1.Calls(), Concat({kClearCalls, {"Restore Image1"}}));
  }
}

// A picture whose map failed is not kept: every redraw draws it and says so.
TEST(ShowAllMapFailure, EveryRedrawDrawsAfreshAndTellsTheUser) {
  FailingCanvas image1;
  RecordingCanvas image2(kImage2Size, kImage2Size, "Image2");
  MemoryFormControls mem(image1, image2);
  FakeServices services;
  ProgramState state;
  ReplayForm form(mem.Controls(), services, state, kExeDir);
  state.replay.MapIndex = 0;
  state.tables.MapTable[0].bitmap = std::make_shared<SizeOnlyBitmap>(1000, 1000);
  mem.Edit5.SetText("20");  // the cached path, whose copy fails
  state.replay.EventList.Append(Sample(1, 2, 0));
  mem.CheckBox2.SetChecked(true);
  image1.ClearCalls();
  mem.TrackBar1.SetPosition(5);
  EXPECT_EQ(services.messages, std::vector<std::string>(2, "Could not load or display bitmap"));
  EXPECT_EQ(std::count(image1.Calls().begin(), image1.Calls().end(), "Pixel 800 600 0000FF"), 1)
      << "the sample drawn again";
}

// Only the players the kept redraw marked get their screen positions back;
// the others keep what was written since, as a fresh redraw leaves them.
TEST(ShowAllPictureReuse, PutsBackOnlyTheScreenPositionsItsRedrawRecorded) {
  RecordingCanvas surface;
  ViewState view;
  view.PlayerScreen[0] = {10, 10};
  view.PlayerScreen[2] = {20, 20};
  ReplayReadouts readouts;
  readouts.players = "3";
  readouts.recordedScreens.set(0).set(2);
  ShowAllPicture picture;
  picture.Keep(ShowAllKey{}, surface, readouts, view);
  for (ScreenPoint& p : view.PlayerScreen) p = {-1, -1};
  EXPECT_EQ(picture.Reuse(surface, view).players, "3");
  for (size_t id = 0; id < view.PlayerScreen.size(); ++id) {
    const ScreenPoint expected = id == 0   ? ScreenPoint{10, 10}
                                 : id == 2 ? ScreenPoint{20, 20}
                                           : ScreenPoint{-1, -1};
    EXPECT_EQ(view.PlayerScreen[id], expected) << id;
  }
  EXPECT_EQ(surface.Calls(), Calls{"Restore Image1"});
}

}  // namespace
}  // namespace vhr::test
