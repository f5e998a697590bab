// A copy of the window's form draws exactly what the window draws, over
// the window's replay, and stepping its slider leaves the window alone.
#include "shell/logic/form_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "form_harness.h"

namespace vhr::test {
namespace {

constexpr char kEnter = 13;

class FormCopyTest : public FormTest {
 protected:
  FormCopyTest() {
    std::string text;
    for (int t = 0; t < 12; ++t) {
      text += SampleLines(std::to_string(t), 0, std::to_string(100 * t), "-500", "0");
      text += SampleLines(std::to_string(t), 1, "0", "-500", std::to_string(150 * t));
    }
    log_ = std::make_unique<TempLog>(text);
    form.OpenLog(log_->Path());
  }

  // Settings away from every default, as a user leaves them.
  void ChangeEverySetting() {
    mem.Image1.Resize(900, 700);
    mem.TrackBar2.SetPosition(3);
    mem.CheckBox1.SetChecked(false);
    mem.CheckBoxNames.SetChecked(false);
    form.SpeedButtonZoomInClick();
    form.SpeedButtonZoomInClick();
    form.Image1MouseUp(300, 200);
    mem.Edit7.SetText("1");
    mem.CheckBox3.SetChecked(true);
    mem.Edit5.SetText("70");
    form.Edit3KeyPress(kEnter);
    mem.TrackBar1.SetPosition(4);
  }

  std::unique_ptr<TempLog> log_;
  RecordingCanvas copy1{kImage1Width, kImage1Height, "Image1"};
  RecordingCanvas copy2{kImage2Size, kImage2Size, "Image2"};
};

TEST_F(FormCopyTest, TheCopyDrawsWhatTheWindowDrawsAtEveryPosition) {
  ChangeEverySetting();
  FormCopy copy(mem.Controls(), state, kExeDir, copy1, copy2);
  // The map cache is copied whole from the window's.
  EXPECT_EQ(copy2.Calls().back(), "CopyRect 0 0 1600 1600 from Image2 0 0 1600 1600");
  image1.ClearCalls();
  copy1.ClearCalls();
  form.ButtonDrawClick();
  copy.Form().ButtonDrawClick();
  EXPECT_EQ(copy1.Calls(), image1.Calls());
  // Each step a redraw through the slider's change event, locked on player
  // 1 from where the redraw before left it.
  for (int position : {5, 9, 2}) {
    SCOPED_TRACE(position);
    image1.ClearCalls();
    copy1.ClearCalls();
    mem.TrackBar1.SetPosition(position);
    copy.Controls().TrackBar1.SetPosition(position);
    EXPECT_EQ(copy1.Calls(), image1.Calls());
    EXPECT_EQ(copy.Controls().Label4.Caption(), mem.Label4.Caption());
    EXPECT_EQ(copy.Controls().Label16.Caption(), mem.Label16.Caption());
  }
}

TEST_F(FormCopyTest, SteppingTheCopyLeavesTheWindowAlone) {
  ChangeEverySetting();
  const ViewState viewBefore = state.view;
  FormCopy copy(mem.Controls(), state, kExeDir, copy1, copy2);
  ForgetHistory();
  for (int position = 4; position <= 11; ++position) {
    copy.Controls().TrackBar1.SetPosition(position);
  }
  EXPECT_FALSE(copy1.Calls().empty());
  EXPECT_TRUE(image1.Calls().empty());
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(mem.TrackBar1.Position(), 4);
  EXPECT_EQ(state.view.OriginX, viewBefore.OriginX);
  EXPECT_EQ(state.view.OriginY, viewBefore.OriginY);
  EXPECT_EQ(state.view.TimePos, viewBefore.TimePos);
  EXPECT_EQ(state.view.PlayerScreen, viewBefore.PlayerScreen);
}

}  // namespace
}  // namespace vhr::test
