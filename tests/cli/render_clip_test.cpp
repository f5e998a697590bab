// vhreplay-cli render with a clip as its output: read back with FFmpeg's
// decoders, a clip holds exactly the frames the PNG sequence of the same
// run holds, at the size asked for; a clip that fails leaves nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "cli/frame_progress.h"
#include "support/clip_reader.h"
#include "support/file_size_limit.h"

namespace vhr::cli {
namespace {

namespace fs = std::filesystem;
using test_support::CliRun;
using test_support::RunCliWith;
using test_support::ScratchDir;
using vhr::test_support::ReadClip;
using vhr::test_support::ReadClipFile;

// Two players, one sample a second each for 20 seconds: player 0 walks
// east along z = 0, player 1 north along x = 0, so every second's picture
// differs from the one before.
std::string WalkingLog() {
  // Each second writes a time line and then three coordinate lines per player. At t = 3, player 0
  // is at x 600 and player 1 at z 600; y stays at -500.
  std::ostringstream log;
  for (int t = 0; t < 20; ++t) {
    log << "time:" << t << "\n";
    log << "P0X:" << 200 * t << "\nP0Y:-500\nP0Z:0\n";
    log << "P1X:0\nP1Y:-500\nP1Z:" << 200 * t << "\n";
  }
  return log.str();
}

class RenderClipTest : public ::testing::Test {
 protected:
  RenderClipTest() {
    log_ = dir_ / "walk.log";
    std::ofstream(log_, std::ios::binary) << WalkingLog();
  }

  // Common options come first: a 321x241 view, a pan click at 800,600 and slider positions 2 to
  // 13. The extra options follow, so a test can add --fps or --step.
  CliRun Render(const std::string& output, std::vector<std::string> extra = {}) {
    // The players start at the centre of a small view and walk out of it.
    std::vector<std::string> args = {"render", log_, "-o", output, "--maps", dir_.Path().string()};
    for (const char* option :
         {"--view", "321x241", "--pan", "800,600", "--time", "2", "--until", "13"}) {
      args.emplace_back(option);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return RunCliWith(args);
  }

  // Lists the bare names in the scratch directory, which shows that a failed clip left no file
  // behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  ScratchDir dir_;
  std::string log_;
};

// Gives the mean absolute difference per colour channel over the PNG's area. decoded is read as
// packed 0xRRGGBB with a row stride of decodedWidth, which can exceed the PNG's width (322 against
// 321). One channel off by 6 in a 2-pixel image gives 6 / (3 * 2) = 1.
double MeanError(const std::vector<uint32_t>& decoded, int decodedWidth, const QImage& png) {
  double sum = 0;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const uint32_t a = decoded[static_cast<size_t>(y) * decodedWidth + x];
      const QRgb b = png.pixel(x, y);
      sum += std::abs(static_cast<int>((a >> 16) & 0xFF) - qRed(b)) +
             std::abs(static_cast<int>((a >> 8) & 0xFF) - qGreen(b)) +
             std::abs(static_cast<int>(a & 0xFF) - qBlue(b));
    }
  }
  return sum / (3.0 * png.width() * png.height());
}

// Copies only width pixels from each RGB32 scanline, dropping any row padding, so the result
// compares directly with a decoded picture of the same size.
std::vector<uint32_t> PixelsOf(const QImage& png) {
  const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    pixels.insert(pixels.end(), row, row + rgb.width());
  }
  return pixels;
}

TEST_F(RenderClipTest, AClipHoldsTheFramesOfThePngSequence) {
  ASSERT_EQ(Render(dir_ / "frame%02d.png").status, 0);
  const QImage png7(QString::fromStdString(dir_ / "frame07.png"));
  const QImage png8(QString::fromStdString(dir_ / "frame08.png"));
  ASSERT_EQ(png7.size(), QSize(321, 241));
  // Frames 7 and 8 must differ, or the nearest-frame check below would prove nothing.
  ASSERT_NE(png7, png8);
  struct Case {
    const char* name;
    const char* codec;
    int width;
    int height;
  };
  // The h264 and vp9 clips come out at 322x242, one pixel larger each way than the 321x241 view,
  // and are only required to be close; the GIF keeps the view's size and must match exactly.
  for (const Case& c : {Case{"clip.mp4", "h264", 322, 242}, Case{"clip.webm", "vp9", 322, 242},
                        Case{"clip.gif", "gif", 321, 241}}) {
    SCOPED_TRACE(c.name);
    const CliRun run = Render(dir_ / c.name, {"--fps", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The 7 selects the picture that is compared below with frame07.png.
    const ReadClip clip = ReadClipFile(dir_ / c.name, 7);
    EXPECT_EQ(clip.codec, c.codec);
    EXPECT_EQ(clip.frames, 12);  // positions 2 to 13
    EXPECT_EQ(clip.width, c.width);
    EXPECT_EQ(clip.height, c.height);
    EXPECT_DOUBLE_EQ(clip.fps, 5);
    if (std::string(c.codec) == "gif") {
      EXPECT_EQ(clip.picture, PixelsOf(png7));
    } else {
      // Close to its own position's frame, and closer than to the next.
      const double error = MeanError(clip.picture, c.width, png7);
      // The mean error must stay under 2 out of 255 per channel.
      EXPECT_LT(error, 2.0);
      EXPECT_LT(error, MeanError(clip.picture, c.width, png8));
    }
  }
}

TEST_F(RenderClipTest, TheStepAndTheDefaultRateApplyToClipsToo) {
  // --step 5 over positions 2 to 13 yields four frames, and without --fps the clip is written at
  // 10 frames a second.
  ASSERT_EQ(Render(dir_ / "steps.gif", {"--step", "5"}).status, 0);
  const ReadClip clip = ReadClipFile(dir_ / "steps.gif");
  EXPECT_EQ(clip.frames, 4);  // 2, 7, 12 and 13
  EXPECT_DOUBLE_EQ(clip.fps, 10);
}

TEST_F(RenderClipTest, WithoutUntilAClipHoldsOneFrame) {
  // Without --until, only the starting position is rendered.
  const CliRun run =
      RunCliWith({"render", log_, "-o", dir_ / "one.webm", "--maps", dir_.Path().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadClipFile(dir_ / "one.webm").frames, 1);
}

// --fps is a usage error (status 2) with a PNG pattern and with a rate of 0. The log is missing,
// so the check must come before the log is read.
TEST_F(RenderClipTest, ARateIsForClipsAlone) {
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"-o", dir_ / "x%d.png", "--until", "3", "--fps", "5"},
        {"-o", dir_ / "x.gif", "--fps", "0"}}) {
    std::vector<std::string> args = {"render", dir_ / "missing.log"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--fps"), std::string::npos) << run.err;
  }
}

TEST_F(RenderClipTest, AClipThatFailsLeavesNoFileAndSaysWhyOnOneLine) {
  const std::string missing = dir_ / "no-such-dir/clip.mp4";
  CliRun run = Render(missing);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vhreplay-cli: could not write \"" + missing + "\": No such file or directory\n");
  // A file size limit fills the "disk" part way through the clip.
  const std::string full = dir_ / "full.gif";
  {
    // The 1500-byte limit lasts only for this block, so the later checks run without it.
    const test::FileSizeLimit limit(1500);
    run = Render(full);
  }
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vhreplay-cli: could not write \"" + full + "\": File too large\n");
  // Only the log remains, so neither failed clip, including the partly written GIF, is left
  // behind.
  EXPECT_EQ(Files(), std::vector<std::string>{"walk.log"});
}

TEST(FrameProgressTest, ALineRewrittenPerFrameAndClearedAtTheEnd) {
  std::ostringstream err;
  {
    // The third argument is the total shown as "of 3". Each Done rewrites the line after a '\r',
    // and destruction ends with "\r\033[K" to clear it; with false, nothing is written at all.
    FrameProgress progress(err, true, 3);
    progress.Done(1);
    progress.Done(2);
  }
  EXPECT_EQ(err.str(), "\rvhreplay-cli: frame 1 of 3\rvhreplay-cli: frame 2 of 3\r\033[K");
  std::ostringstream quiet;
  {
    FrameProgress progress(quiet, false, 3);
    progress.Done(1);
  }
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
}  // namespace vhr::cli
