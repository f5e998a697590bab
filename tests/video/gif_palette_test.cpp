// The GIF palette: exact while the frames' colours fit in 256, the same
// index keeping its colour from frame to frame; completed by a median cut
// for a frame of more colours, the colours met before staying exact.
#include "video/gif_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "video/test_frames.h"

namespace vhr::video {
namespace {

using testing::Gradient;
using testing::ReplayLike;
using testing::TestFrame;

struct Indexed {
  std::vector<uint8_t> indices;
  GifColourTable colours;
};

Indexed IndexFrame(GifPalette& palette, const TestFrame& frame) {
  Indexed out;
  out.indices.resize(frame.pixels.size());
  out.colours = palette.Index(frame.View(), IndexedRows{out.indices.data(), frame.width});
  return out;
}

// The picture that the indices and palette give back.
std::vector<uint32_t> Rebuilt(const Indexed& indexed) {
  std::vector<uint32_t> pixels;
  for (uint8_t i : indexed.indices) pixels.push_back(indexed.colours[i]);
  return pixels;
}

TEST(GifPaletteTest, FewColoursAreKeptExactlyWithOnePaletteForEveryFrame) {
  GifPalette palette;
  const Indexed first = IndexFrame(palette, ReplayLike(64, 48, 0));
  EXPECT_TRUE(palette.Exact());
  EXPECT_EQ(Rebuilt(first), ReplayLike(64, 48, 0).pixels);
  TestFrame withGrey = ReplayLike(64, 48, 5);
  withGrey.At(63, 0) = testing::kGrey;
  const Indexed later = IndexFrame(palette, withGrey);
  EXPECT_EQ(Rebuilt(later), withGrey.pixels);
  // The colours of the first frame keep their places; the new one is added.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(later.colours[i], first.colours[i]) << i;
  EXPECT_EQ(later.colours[4], testing::kGrey);
}

TEST(GifPaletteTest, ExactlyTwoHundredAndFiftySixColoursStillFit) {
  TestFrame frame(256, 2);
  for (int x = 0; x < 256; ++x) frame.At(x, 1) = 0xFF000000u | static_cast<uint32_t>(x) << 8;
  frame.At(0, 0) = 0xFF000000u;  // the same as column 0 below it
  GifPalette palette;
  const Indexed indexed = IndexFrame(palette, frame);
  EXPECT_TRUE(palette.Exact());
  EXPECT_EQ(Rebuilt(indexed), frame.pixels);
}

double MeanError(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  double error = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      error += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                        static_cast<int>((b[i] >> shift) & 0xFF));
    }
  }
  return error / (3.0 * static_cast<double>(a.size()));
}

TEST(GifPaletteTest, AFrameOfManyColoursCompletesThePaletteAndOldColoursStayExact) {
  GifPalette palette;
  const Indexed before = IndexFrame(palette, ReplayLike(64, 48, 0));
  const TestFrame many = Gradient(64, 48);
  const Indexed quantised = IndexFrame(palette, many);
  EXPECT_FALSE(palette.Exact());
  EXPECT_LT(MeanError(Rebuilt(quantised), many.pixels), 8.0);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(quantised.colours[i], before.colours[i]) << i;
  // The palette stays as completed; the colours met before stay exact.
  const Indexed after = IndexFrame(palette, ReplayLike(64, 48, 1));
  EXPECT_EQ(after.colours, quantised.colours);
  EXPECT_EQ(Rebuilt(after), ReplayLike(64, 48, 1).pixels);
  // A colour first met now takes the nearest entry.
  TestFrame grey = ReplayLike(64, 48, 2);
  grey.At(0, 0) = testing::kGrey;
  const Indexed withGrey = IndexFrame(palette, grey);
  const std::vector<uint32_t> rebuilt = Rebuilt(withGrey);
  auto distance = [](uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) {
      const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  for (uint32_t entry : withGrey.colours) {
    EXPECT_LE(distance(rebuilt[0], testing::kGrey), distance(entry, testing::kGrey));
  }
  EXPECT_EQ(std::vector<uint32_t>(rebuilt.begin() + 1, rebuilt.end()),
            std::vector<uint32_t>(grey.pixels.begin() + 1, grey.pixels.end()));
}

}  // namespace
}  // namespace vhr::video
