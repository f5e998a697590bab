/*
 * Checks File1Click, which asks the open dialog for a log, disables the window, fills ListBox1
 * with the load's messages and entry count, redraws and enables the window again. The total time
 * goes to Label10, and TrackBar1's range is set from the first to the last sample time truncated,
 * which can move the position and fire a second redraw. A cancelled dialog changes nothing, failed
 * or cancelled loads are reported through the services' messages, and level lines load maps from
 * beside the executable and fill the calibration boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_harness.h"
#include "platform/convert.h"

namespace vhr::test {
namespace {

using Items = std::vector<std::string>;

// Two samples of player 1, from 10.7 to 250.2 seconds, and one message.
const std::string kTenToTwoFifty = SampleLines("10.7", 1, "100", "0", "200") +
                                   "Setting up: Hello\n" +
                                   SampleLines("250.2", 1, "110", "0", "210");

class OpenTest : public FormTest {
 protected:
  // Answers the dialog with the log's path and then runs the menu command, the same route a user
  // takes.
  void Open(const TempLog& log) {
    services.openDialogAnswer = log.Path();
    form.File1Click();
  }
};

TEST_F(OpenTest, LoadsDrawsAtTheOldPositionThenSpansTheSliderOverTheRecording) {
  TempLog log(kTenToTwoFifty);
  Open(log);
  EXPECT_EQ(mem.ListBox1.Items(),
            (Items{"Open File", "#   1 (10.7secs)  Hello", "Entries:", "2", "Closing"}));
  EXPECT_EQ(state.replay.EventList.Count(), 2u);
  // 250.2f − 10.7f printed at double precision gives 239.499997138977.
  EXPECT_EQ(mem.Label10.Caption(), "239.499997138977");
  // The load's own redraw at 0, then Min 10 moves the position: a second one.
  EXPECT_EQ(redrawPositions, (std::vector<int>{0, 10}));
  EXPECT_EQ(samplesAtRedraw, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(mem.TrackBar1.Min(), 10);
  EXPECT_EQ(mem.TrackBar1.Max(), 250);
  EXPECT_EQ(mem.TrackBar1.Position(), 10);
  EXPECT_EQ(mem.TrackBar1.Frequency(), 60);
  // Disabled for the whole load, redraws included; enabled once at its end.
  EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true}));
  EXPECT_EQ(enabledAtRedraw, (std::vector<bool>{false, false}));
  EXPECT_GT(services.messagePumps, 0);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(services.openDialogs, 1);
}

TEST_F(OpenTest, AFirstTimeBeyondTheOldMaximumLeavesTheMinimumAlone) {
  // The first time, 3500.5, lies above the slider's old maximum; the maximum rises to 4000, the
  // minimum stays 0, the position never moves, and only the load's own redraw runs.
  TempLog log(SampleLines("3500.5", 0, "0", "0", "0") + SampleLines("4000.25", 0, "0", "0", "0"));
  Open(log);
  EXPECT_EQ(mem.TrackBar1.Min(), 0);
  EXPECT_EQ(mem.TrackBar1.Max(), 4000);
  EXPECT_EQ(mem.TrackBar1.Position(), 0);
  EXPECT_EQ(redrawPositions, (std::vector<int>{0}));
}

TEST_F(OpenTest, ASecondLoadRecentresAndRedrawsTheEmptiedListWhenTheSliderMoves) {
  TempLog first(kTenToTwoFifty);
  Open(first);
  mem.TrackBar1.SetPosition(100);
  state.view.OriginX = 5;
  state.view.OriginY = -7;
  ForgetHistory();

  TempLog second(SampleLines("20.5", 2, "0", "0", "0") + SampleLines("30.5", 2, "0", "0", "0"));
  Open(second);
  // Position 0 clamps to the old minimum 10 over an empty list, then the
  // load's redraw, then the new minimum 20.
  EXPECT_EQ(redrawPositions, (std::vector<int>{10, 10, 20}));
  // No samples at the first redraw: the list is emptied before the new log is read.
  EXPECT_EQ(samplesAtRedraw, (std::vector<size_t>{0, 2, 2}));
  // The second load recentres the view on 800, 600, dropping the origin set by hand.
  EXPECT_EQ(state.view.OriginX, 800);
  EXPECT_EQ(state.view.OriginY, 600);
  EXPECT_EQ(mem.TrackBar1.Min(), 20);
  EXPECT_EQ(mem.TrackBar1.Max(), 30);
  EXPECT_EQ(mem.ListBox1.Items(), (Items{"Open File", "Entries:", "2", "Closing"}));
}

TEST_F(OpenTest, ALogWithoutSamplesKeepsTheRangeAndShowsZeroTotal) {
  TempLog first(kTenToTwoFifty);
  Open(first);
  mem.TrackBar1.SetFrequency(7);
  ForgetHistory();

  // A time line and a message, but no sample.
  TempLog empty("time:5\nSetting up: nobody here\n");
  Open(empty);
  EXPECT_EQ(mem.ListBox1.Items(),
            (Items{"Open File", "#   1 (5.0secs)  nobody here", "Entries:", "0", "Closing"}));
  EXPECT_EQ(state.replay.EventList.Count(), 0u);
  // The total drops to 0 while the slider range and frequency left by the first load stay.
  EXPECT_EQ(mem.Label10.Caption(), "0");
  EXPECT_EQ(mem.TrackBar1.Min(), 10);
  EXPECT_EQ(mem.TrackBar1.Max(), 250);
  EXPECT_EQ(mem.TrackBar1.Frequency(), 7);
  EXPECT_EQ(redrawPositions, (std::vector<int>{10}));
  // ForgetHistory does not reset enabledChanges, so both loads' disable and enable pairs are
  // listed.
  EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true, false, true}));
}

TEST_F(OpenTest, ACancelledDialogChangesNothing) {
  TempLog log(kTenToTwoFifty);
  Open(log);
  mem.TrackBar1.SetPosition(100);
  state.view.OriginX = 5;
  ForgetHistory();
  const auto enabledBefore = services.enabledChanges;

  // With no answer the dialog still counts as shown, but no load, redraw or enable change follows.
  services.openDialogAnswer.reset();
  form.File1Click();
  EXPECT_EQ(services.openDialogs, 2);
  EXPECT_EQ(mem.ListBox1.Count(), 5);
  EXPECT_EQ(state.replay.EventList.Count(), 2u);
  EXPECT_EQ(mem.TrackBar1.Position(), 100);
  EXPECT_EQ(state.view.OriginX, 5);
  EXPECT_TRUE(image1.Calls().empty());
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(services.enabledChanges, enabledBefore);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenTest, AnUnopenableFileIsReportedAndKeepsTotalAndRange) {
  TempLog log(kTenToTwoFifty);
  Open(log);
  mem.TrackBar1.SetPosition(100);
  ForgetHistory();
  services.enabledChanges.clear();

  // A path inside a directory that does not exist, so the file cannot be opened.
  const std::string missing = ::testing::TempDir() + "vhr-no-such-dir/Error.log";
  services.openDialogAnswer = missing;
  form.File1Click();
  EXPECT_EQ(mem.ListBox1.Items(), (Items{"Open File", "Error Opening File"}));
  EXPECT_EQ(state.replay.EventList.Count(), 0u);
  EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true}));
  // Only the slider's clamp back to its minimum redrew; the command did not.
  EXPECT_EQ(redrawPositions, (std::vector<int>{10}));
  // Label10 and the slider range keep the previous load's values.
  EXPECT_EQ(mem.Label10.Caption(), "239.499997138977");
  EXPECT_EQ(mem.TrackBar1.Min(), 10);
  EXPECT_EQ(mem.TrackBar1.Max(), 250);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find(missing), std::string::npos) << services.messages[0];
  // OpenLog also reports the failure by returning false.
  EXPECT_FALSE(form.OpenLog(missing));
}

TEST_F(OpenTest, ACancelledLoadShowsWhatWasReadAndSaysSo) {
  TempLog log(SampleLines("10.7", 1, "100", "0", "200") +
              SampleLines("20.5", 1, "105", "0", "205") + "Setting up: Hello\n" +
              SampleLines("250.2", 1, "110", "0", "210"));
  // One round of messages before the first block, then one per position
  // line: the seventh comes after the second sample's Z line.
  services.cancelAtPump = 7;
  Open(log);
  EXPECT_EQ(services.messagePumps, 7);
  EXPECT_EQ(state.replay.EventList.Count(), 2u);
  EXPECT_EQ(mem.ListBox1.Items(), (Items{"Open File", "Entries:", "2", "Closing"}));
  // The load ends as a whole one does, over the samples read.
  EXPECT_EQ(mem.Label10.Caption(), "9.80000019073486");
  EXPECT_EQ(mem.TrackBar1.Min(), 10);
  EXPECT_EQ(mem.TrackBar1.Max(), 20);
  EXPECT_EQ(redrawPositions, (std::vector<int>{0, 10}));
  EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true}));
  EXPECT_EQ(services.messages,
            (Items{"The log was not read to its end; the replay shows what was read: \"" +
                   log.Path() + "\": the load was cancelled"}));
  // Cancelling at the first pump stops before any block is read: OpenLog returns false and the
  // list stays empty.
  services.cancelAtPump = 1;
  services.messagePumps = 0;
  EXPECT_FALSE(form.OpenLog(log.Path()));
  EXPECT_EQ(state.replay.EventList.Count(), 0u);
}

// Counts matches, overlapping ones included, since each search restarts one character past the
// last hit.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Level 128 appears twice, but its missing map is reported only once; MapIndex stays −1, the boxes
// hold -240, -190.0, 80 and 80, and both samples still load.
TEST_F(OpenTest, AMissingMapIsReportedOnceAndTheLogStillLoads) {
  const std::string mapPath = kExeDir + "map128 - cinder flats.bmp";
  const std::string reason = "No such file or directory";
  services.bitmapError = reason;
  TempLog log(LevelLine(128) + SampleLines("1", 0, "0", "0", "0") + LevelLine(128) +
              SampleLines("2", 0, "0", "0", "0"));
  Open(log);
  ASSERT_EQ(services.messages.size(), 1u);
  const std::string& message = services.messages[0];
  EXPECT_EQ(Occurrences(message, mapPath), 1u) << message;
  EXPECT_NE(message.find(reason), std::string::npos) << message;
  EXPECT_EQ(state.replay.MapIndex, -1);
  EXPECT_EQ(mem.Edit3.Text(), "-240");
  EXPECT_EQ(mem.Edit4.Text(), "-190.0");
  EXPECT_EQ(mem.Edit5.Text(), "80");
  EXPECT_EQ(mem.Edit6.Text(), "80");
  EXPECT_EQ(state.replay.EventList.Count(), 2u);
  EXPECT_EQ(mem.ListBox1.Items().back(), "Closing");
  EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true}));
}

// Both maps are requested in order; the second level's index 1 and its calibration 15, 15, 570,
// 800 remain. Each map refreshed the cache at its own scale: 1000 × 15 × 0.03f is just under 450,
// so the second copy ends at 449.
TEST_F(OpenTest, MapsComeFromBesideTheExecutableAndTheLastLevelsCalibrationWins) {
  services.bitmaps[kExeDir + "map128 - cinder flats.bmp"] =
      std::make_shared<SizeOnlyBitmap>(800, 800);
  services.bitmaps[kExeDir + "map133 - stonekeep.bmp"] =
      std::make_shared<SizeOnlyBitmap>(1000, 1000);
  TempLog log(LevelLine(128) + LevelLine(133) + SampleLines("1", 0, "0", "0", "0"));
  Open(log);
  EXPECT_EQ(services.bitmapRequests,
            (Items{kExeDir + "map128 - cinder flats.bmp", kExeDir + "map133 - stonekeep.bmp"}));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(state.replay.MapIndex, 1);
  EXPECT_EQ(mem.Edit5.Text(), "15");
  EXPECT_EQ(mem.Edit6.Text(), "15");
  EXPECT_EQ(mem.Edit3.Text(), "570");
  EXPECT_EQ(mem.Edit4.Text(), "800");
  // Each map refreshed the cache at the start-up zoom, 0.03 in single precision.
  EXPECT_EQ(image2.Calls(), (Items{"StretchDraw 0 0 479 479 bitmap 800x800",
                                   "StretchDraw 0 0 449 449 bitmap 1000x1000"}));
}

TEST_F(OpenTest, AFailingRedrawStillLeavesTheWindowEnabled) {
  struct Case {
    const char* when;
    int sliderBefore;
  };
  // At slider 0 nothing moves during the load, so the load's own redraw throws; at 100 the reset
  // to 0 moves the slider first and that redraw throws. Either way the window is enabled again.
  for (const Case& c :
       {Case{"the load's own redraw", 0}, Case{"a redraw fired by the slider", 100}}) {
    SCOPED_TRACE(c.when);
    mem.Edit5.SetText("80");
    mem.TrackBar1.SetPosition(c.sliderBefore);
    services.enabledChanges.clear();
    mem.Edit5.SetText("abc");
    TempLog log(kTenToTwoFifty);
    services.openDialogAnswer = log.Path();
    EXPECT_THROW(form.File1Click(), EConvertError);
    EXPECT_EQ(services.enabledChanges, (std::vector<bool>{false, true}));
  }
}

}  // namespace
}  // namespace vhr::test
