/*
 * Checks what a ReplayForm sets up when it is built and what it stops doing once it is gone. The
 * view's origin is half the image control's size at construction, and the time span comes from the
 * window slider's position. The constructor clears the picture once and does not draw the replay.
 * Each control event reaches its own handler, and controls that outlive the form no longer call
 * into it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_harness.h"

namespace vhr::test {
namespace {

using StartupTest = FormTest;

// The default origin of 800, 600 is half the 1600 by 1200 surface that the clear below paints.
TEST_F(StartupTest, StartsCentredOnTheSurfaceWithABlackImageAndTheDesignDefaults) {
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
  EXPECT_EQ(state.view.TimeSpan, 10);
  EXPECT_EQ(state.view.Zoom, 0.03f);
  EXPECT_EQ(mem.Label3.Caption(), "10");
  EXPECT_EQ(mem.TrackBar1.Min(), 0);
  EXPECT_EQ(mem.TrackBar1.Max(), 3000);
  EXPECT_EQ(mem.TrackBar1.Position(), 0);
  EXPECT_EQ(mem.TrackBar2.Position(), 10);
  EXPECT_TRUE(mem.CheckBoxNames.Checked());
  EXPECT_TRUE(mem.CheckBox1.Checked());
  EXPECT_TRUE(mem.CheckBoxMap.Checked());
  EXPECT_FALSE(mem.CheckBox2.Checked());
  EXPECT_FALSE(mem.CheckBox3.Checked());
  EXPECT_EQ(mem.Edit1.Text(), "0");
  EXPECT_EQ(mem.Edit7.Text(), "0");
  EXPECT_EQ(mem.Edit2.Text(), "Player0");
  EXPECT_EQ(form.ExeDir(), kExeDir);
  // The constructor clears, and neither draws the replay nor touches the cache.
  EXPECT_EQ(image1.Calls(),
            (std::vector<std::string>{"Brush 000000", "Pen 000000", "Rectangle 0 0 1600 1200"}));
  EXPECT_TRUE(image2.Calls().empty());
  EXPECT_EQ(Redraws(), 0);
  EXPECT_TRUE(services.enabledChanges.empty());
}

TEST(StartupOriginTest, UsesTheImageControlsSizeAtConstruction) {
  RecordingCanvas image1(kImage1Width, kImage1Height);
  RecordingCanvas image2(kImage2Size, kImage2Size, "Image2");
  MemoryFormControls mem(image1, image2);
  // The size is integer-halved for the origin: 651 / 2 gives 325 and 481 / 2 gives 240.
  mem.Image1.Resize(651, 481);
  // A position set before construction becomes the time span and Label3's caption.
  mem.TrackBar2.SetPosition(7);
  FakeServices services;
  ProgramState state;
  ReplayForm form(mem.Controls(), services, state, kExeDir);
  EXPECT_EQ(state.view.OriginX, 325);
  EXPECT_EQ(state.view.OriginY, 240);
  EXPECT_EQ(state.view.TimeSpan, 7);
  EXPECT_EQ(mem.Label3.Caption(), "7");
  // The clear covers the resized control, not the surface's built-in size.
  EXPECT_EQ(image1.Calls().back(), "Rectangle 0 0 651 481");
}

// Each control event reaches its handler: how many clear steps run before the
// one redraw tells the handlers apart (the redraw clears once itself).
TEST_F(StartupTest, ControlEventsAreWiredToTheirHandlers) {
  struct Case {
    const char* action;
    std::function<void()> fire;
    int clears;
  };
  const std::vector<Case> cases = {
      {"time slider", [&] { mem.TrackBar1.SetPosition(5); }, 2},
      {"window slider", [&] { mem.TrackBar2.SetPosition(4); }, 2},
      {"Lines / Points", [&] { mem.CheckBox1.SetChecked(false); }, 1},
      {"Show All", [&] { mem.CheckBox2.SetChecked(true); }, 1},
      {"Map", [&] { mem.CheckBoxMap.SetChecked(false); }, 1},
      {"Names", [&] { mem.CheckBoxNames.SetChecked(false); }, 1},
      {"Lock on Player", [&] { mem.CheckBox3.SetChecked(true); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Drops the earlier cases' calls, so each case counts only its own redraw and clears.
    ForgetHistory();
    c.fire();
    EXPECT_EQ(Redraws(), 1);
    EXPECT_EQ(Clears(), c.clears);
  }
  // The cases share one fixture, and only the window slider case moves TrackBar2, so its value of
  // 4 is still in place at the end.
  EXPECT_EQ(state.view.TimeSpan, 4);
  EXPECT_EQ(mem.Label3.Caption(), "4");
}

TEST(StartupUnwireTest, ControlsOutlivingTheFormNoLongerCallIt) {
  RecordingCanvas image1(kImage1Width, kImage1Height);
  RecordingCanvas image2(kImage2Size, kImage2Size, "Image2");
  MemoryFormControls mem(image1, image2);
  FakeServices services;
  ProgramState state;
  { ReplayForm form(mem.Controls(), services, state, kExeDir); }
  // Drops the constructor's clear, so any draw caused by the events below would show.
  image1.ClearCalls();
  mem.TrackBar1.SetPosition(9);
  mem.TrackBar2.SetPosition(9);
  mem.CheckBox1.SetChecked(false);
  mem.CheckBox2.SetChecked(true);
  mem.CheckBox3.SetChecked(true);
  mem.CheckBoxMap.SetChecked(false);
  mem.CheckBoxNames.SetChecked(false);
  EXPECT_TRUE(image1.Calls().empty());
}

}  // namespace
}  // namespace vhr::test
