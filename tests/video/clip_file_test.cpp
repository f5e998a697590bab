// Clips read back with FFmpeg's own decoders: the frame count, size, codec
// and rate, a decoded picture close to the frame written (exact for GIF),
// the padding of odd sides, and no file left when writing fails or stops.
#include "video/clip_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/clip_reader.h"
#include "support/file_size_limit.h"
#include "video/test_frames.h"

namespace vhr::video {
namespace {

namespace fs = std::filesystem;
using test_support::ReadClip;
using test_support::ReadClipFile;
using testing::ReplayLike;

// Each test gets its own folder under the gtest temporary directory, named after the test, so
// Files() sees only what that test wrote.
class ClipFileTest : public ::testing::Test {
 protected:
  ClipFileTest() {
    dir_ = fs::path(::testing::TempDir()) /
           (std::string("vhr_clip_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Anything left by an earlier run of the same test is cleared first, so it cannot count as a
    // leftover.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ClipFileTest() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // What the folder holds, temporary files included.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Writes ReplayLike frames 0 to frames-1 at the settings' size. Finish is what leaves a file
  // behind; a destroyed clip that was never finished leaves none.
  void WriteClip(const std::string& path, ClipSettings settings, int frames) {
    ClipFile clip(path, settings);
    for (int n = 0; n < frames; ++n)
      clip.Write(ReplayLike(settings.width, settings.height, n).View());
    clip.Finish();
  }

  fs::path dir_;
};

// Mean difference per channel between a decoded picture and the frame.
double MeanError(const std::vector<uint32_t>& decoded, int decodedWidth,
                 const testing::TestFrame& frame) {
  double sum = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Decoded rows are decodedWidth wide, which can be larger than the frame (162 against 161
      // when padded). Only the frame's own width by height is compared.
      const uint32_t a = decoded[static_cast<size_t>(y) * decodedWidth + x];
      const uint32_t b = frame.At(x, y);
      // Shifts 0, 8 and 16 pick the three colour channels; the alpha byte is ignored.
      for (int shift : {0, 8, 16}) {
        sum +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
      }
    }
  }
  // Averages over channels and pixels; for a 160x120 frame the divisor is 57600.
  return sum / (3.0 * frame.width * frame.height);
}

uint32_t Channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFF;
}

TEST_F(ClipFileTest, EachFormatReadsBackWithItsFramesSizeAndCodec) {
  struct Case {
    ClipFormat format;
    const char* name;
    const char* codec;
    const char* pixels;
  };
  // The codec and pixel format names the reader reports for each format; GIF decodes to bgra, not
  // YUV.
  const Case cases[] = {{ClipFormat::kMp4, "clip.mp4", "h264", "yuv420p"},
                        {ClipFormat::kWebm, "clip.webm", "vp9", "yuv420p"},
                        {ClipFormat::kGif, "clip.gif", "gif", "bgra"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 160x120 at 10 frames a second, which the fps check below expects, with pad colour 0. Frame 7
    // is decoded for the picture.
    WriteClip(PathOf(c.name), {c.format, 160, 120, 10, 0}, 12);
    const ReadClip clip = ReadClipFile(PathOf(c.name), 7);
    EXPECT_EQ(clip.codec, c.codec);
    EXPECT_EQ(clip.pixelFormat, c.pixels);
    EXPECT_EQ(clip.width, 160);
    EXPECT_EQ(clip.height, 120);
    EXPECT_EQ(clip.frames, 12);
    EXPECT_DOUBLE_EQ(clip.fps, 10);
    ASSERT_EQ(clip.picture.size(), 160u * 120u);
    const double error = MeanError(clip.picture, 160, ReplayLike(160, 120, 7));
    if (c.format == ClipFormat::kGif) {
      EXPECT_EQ(clip.picture, ReplayLike(160, 120, 7).pixels);
    } else {
      EXPECT_LT(error, 3.0);
    }
    // The moving marker of frame 7, not of a frame before or after it.
    const uint32_t marker = clip.picture[static_cast<size_t>(82) * 160 + 33];
    EXPECT_GT(Channel(marker, 8), 90u);
    EXPECT_LT(Channel(marker, 16), 40u);
  }
  EXPECT_TRUE(ReadClipFile(PathOf("clip.mp4")).indexFirst);
  // Exactly the three clips remain, with no temporary files beside them.
  EXPECT_EQ(Files().size(), 3u);
}

TEST_F(ClipFileTest, OddSidesArePaddedForTheYuvFormatsOnly) {
  const uint32_t pad = testing::kGrey;
  // 161x121 in yuv420p needs even sides, so the MP4 is padded to 162x122 in kGrey. The
  // bottom-right pixel is padding, so each of its channels is near 0xF0.
  WriteClip(PathOf("odd.mp4"), {ClipFormat::kMp4, 161, 121, 10, pad}, 3);
  const ReadClip mp4 = ReadClipFile(PathOf("odd.mp4"), 1);
  ASSERT_EQ(mp4.width, 162);
  ASSERT_EQ(mp4.height, 122);
  const uint32_t corner = mp4.picture.back();
  for (int shift : {0, 8, 16}) EXPECT_NEAR(Channel(corner, shift), 0xF0, 6.0);
  EXPECT_LT(MeanError(mp4.picture, 162, ReplayLike(161, 121, 1)), 3.0);
  // GIF stores odd sides as they are, with no padding.
  WriteClip(PathOf("odd.gif"), {ClipFormat::kGif, 161, 121, 10, pad}, 3);
  const ReadClip gif = ReadClipFile(PathOf("odd.gif"), 2);
  EXPECT_EQ(gif.width, 161);
  EXPECT_EQ(gif.height, 121);
  EXPECT_EQ(gif.picture, ReplayLike(161, 121, 2).pixels);
}

// Frames of few colours before and after a frame of many, and a palette
// that grows between them: every frame decodes as written or, for the
// frame of many colours, close to it.
TEST_F(ClipFileTest, AGifOfManyColoursIsCloseAndItsFewColouredFramesExact) {
  // The grey pixel makes frame 1 add a fifth colour. The Gradient at index 3 holds more than 256
  // colours.
  testing::TestFrame withGrey = ReplayLike(64, 48, 1);
  withGrey.At(5, 5) = testing::kGrey;
  const std::vector<testing::TestFrame> frames = {ReplayLike(64, 48, 0), withGrey,
                                                  ReplayLike(64, 48, 2), testing::Gradient(64, 48),
                                                  ReplayLike(64, 48, 4), ReplayLike(64, 48, 5)};
  {
    ClipFile clip(PathOf("mixed.gif"), {ClipFormat::kGif, 64, 48, 10, 0});
    for (const auto& frame : frames) clip.Write(frame.View());
    clip.Finish();
  }
  for (int n = 0; n < static_cast<int>(frames.size()); ++n) {
    const ReadClip clip = ReadClipFile(PathOf("mixed.gif"), n);
    // Only the many-coloured frame is approximate; the frames after it still decode exactly.
    if (n == 3) {
      EXPECT_LT(MeanError(clip.picture, 64, frames[3]), 8.0);
    } else {
      EXPECT_EQ(clip.picture, frames[n].pixels) << n;
    }
  }
}

TEST_F(ClipFileTest, NothingIsLeftUnlessTheClipIsFinished) {
  {
    // The clip is destroyed without Finish, so nothing may remain in the folder.
    ClipFile clip(PathOf("stopped.mp4"), {ClipFormat::kMp4, 64, 48, 10, 0});
    clip.Write(ReplayLike(64, 48, 0).View());
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(ClipFileTest, AFailedWriteLeavesNoFileAndSaysWhy) {
  try {
    // The constructor itself throws, because the folder does not exist.
    ClipFile(PathOf("missing/clip.gif"), {ClipFormat::kGif, 64, 48, 10, 0});
    ADD_FAILURE() << "a clip in a missing folder was made";
  } catch (const WriteError& e) {
    EXPECT_EQ(e.Path(), PathOf("missing/clip.gif"));
    EXPECT_EQ(e.Reason(), "No such file or directory");
  }
  // A file size limit makes the disk "full" part way through the clip.
  std::string reason;
  try {
    // The limit is in force only inside this try block.
    const test::FileSizeLimit limit(100000);
    // Every frame different in every pixel: far beyond the limit.
    ClipFile clip(PathOf("full.mp4"), {ClipFormat::kMp4, 320, 240, 10, 0});
    testing::TestFrame frame = testing::Gradient(320, 240);
    for (int n = 0; n < 30; ++n) {
      // Each pass multiplies every pixel by an odd constant and shifts, keeping alpha opaque, so
      // nearly every pixel changes every frame.
      for (uint32_t& pixel : frame.pixels) pixel = 0xFF000000u | (pixel * 2654435761u >> 8);
      clip.Write(frame.View());
    }
    clip.Finish();
  } catch (const WriteError& e) {
    reason = e.Reason();
  }
  // The system's message for passing the size limit; the partial file is removed.
  EXPECT_EQ(reason, "File too large");
  EXPECT_TRUE(Files().empty());
}

TEST_F(ClipFileTest, ATargetThatIsNoRegularFileIsRefused) {
  try {
    // /dev/null exists but is a device, not a regular file.
    ClipFile("/dev/null", {ClipFormat::kGif, 8, 8, 10, 0});
    ADD_FAILURE() << "/dev/null taken";
  } catch (const WriteError& e) {
    EXPECT_EQ(e.Reason(), "not a regular file");
  }
}

// Only the last extension counts, in any case. A bare "mp4" with no dot, or an unknown last
// extension, gives nullopt.
TEST(ClipFormatTest, TheExtensionChoosesTheFormatInAnyCase) {
  EXPECT_EQ(ClipFormatOf("a/b.mp4"), ClipFormat::kMp4);
  EXPECT_EQ(ClipFormatOf("B.WebM"), ClipFormat::kWebm);
  EXPECT_EQ(ClipFormatOf("x.GIF"), ClipFormat::kGif);
  EXPECT_EQ(ClipFormatOf("frame%04d.png"), std::nullopt);
  EXPECT_EQ(ClipFormatOf("mp4"), std::nullopt);
  EXPECT_EQ(ClipFormatOf("x.mp4.png"), std::nullopt);
}

}  // namespace
}  // namespace vhr::video
