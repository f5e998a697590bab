// PNG files: the pixels given come back exactly, with the resolution, and
// a file that cannot be written says why.
#include "video/png_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "video/test_frames.h"

namespace vhr::video {
namespace {

namespace fs = std::filesystem;
using testing::TestFrame;

std::string Scratch(const std::string& name) {
  return (fs::path(::testing::TempDir()) / ("vhr_png_" + name)).string();
}

// count colours, each the pixel's number modulo count: all of them appear.
TestFrame Colours(int width, int height, int count) {
  TestFrame f(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto k = static_cast<uint32_t>((y * width + x) % count);
      f.At(x, y) = 0xFF000000u | (k >> 8) << 16 | (k & 0xFF) << 8 | (k * 37 & 0xFF);
    }
  }
  return f;
}

// A frame of up to 256 colours is stored with a palette, a third of the
// bytes to compress; any other as RGB. Either way it reads back exactly.
TEST(PngFileTest, PixelsAndResolutionComeBackExactly) {
  struct Case {
    const char* name;
    TestFrame frame;  // of odd sides
    QImage::Format stored;
  };
  const Case cases[] = {
      {"many colours", testing::Gradient(301, 97), QImage::Format_RGB32},
      {"the replay's few", testing::ReplayLike(301, 97, 2), QImage::Format_Indexed8},
      {"256 colours", Colours(301, 97, 256), QImage::Format_Indexed8},
      {"257 colours", Colours(301, 97, 257), QImage::Format_RGB32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A view of a wider buffer: only its first 301 columns are the picture.
    TestFrame wide(320, 97, testing::kGrey);
    for (int y = 0; y < 97; ++y) {
      for (int x = 0; x < 301; ++x) wide.At(x, y) = c.frame.At(x, y);
    }
    const std::string path = Scratch("exact.png");
    WritePngFile(FrameView{wide.pixels.data(), 301, 97, 320}, path, PngResolution{3780, 2835});
    QImage back(QString::fromStdString(path));
    ASSERT_EQ(back.size(), QSize(301, 97));
    EXPECT_EQ(back.format(), c.stored);
    EXPECT_EQ(back.dotsPerMeterX(), 3780);
    EXPECT_EQ(back.dotsPerMeterY(), 2835);
    back = back.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 97; ++y) {
      for (int x = 0; x < 301; ++x) ASSERT_EQ(back.pixel(x, y), c.frame.At(x, y)) << x << "," << y;
    }
    fs::remove(path);
  }
}

TEST(PngFileTest, FramesAreNumberedByTheNamingFunction) {
  PngFiles files([](int n) { return Scratch("seq" + std::to_string(n) + ".png"); }, {});
  for (int n = 0; n < 3; ++n) files.Write(testing::ReplayLike(40, 30, n).View());
  files.Finish();
  for (int n = 0; n < 3; ++n) {
    const std::string path = Scratch("seq" + std::to_string(n) + ".png");
    EXPECT_EQ(QImage(QString::fromStdString(path))
                  .convertToFormat(QImage::Format_RGB32)
                  .pixel(10 + 3 * n, 20),
              testing::kGreen);
    fs::remove(path);
  }
}

TEST(PngFileTest, AFileThatCannotBeWrittenNamesTheSystemsReason) {
  const TestFrame frame(8, 8);
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {Case{Scratch("no-such-dir/x.png"), "No such file or directory"},
                        Case{"/dev/full", "No space left on device"}}) {
    try {
      WritePngFile(frame.View(), c.path, {});
      ADD_FAILURE() << c.path << " was written";
    } catch (const WriteError& e) {
      EXPECT_EQ(e.Path(), c.path);
      EXPECT_EQ(e.Reason(), c.reason);
    }
  }
}

}  // namespace
}  // namespace vhr::video
