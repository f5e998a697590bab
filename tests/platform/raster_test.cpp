// The rasterisers on plain pixel buffers, where the canvas's tests cannot
// reach every way through them.
//
// The nearest-neighbour stretch against a pixel-by-pixel statement of it:
// each destination pixel's centre, carried back into the source box, picks
// the source pixel it falls in; pixels that land off the source stay as they
// were. Sizes are chosen to take every way a row can be copied: whole runs
// at 1:1 or near it, pixel by pixel when shrinking, growing or mirroring.
#include "platform/raster/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace vhr::raster {
namespace {

struct Pixels {
  int width;
  int height;
  std::vector<uint32_t> bits;

  Pixels(int w, int h, uint32_t seed) : width(w), height(h), bits(static_cast<size_t>(w) * h) {
    for (size_t i = 0; i < bits.size(); ++i)
      bits[i] = seed + static_cast<uint32_t>(i) * 2654435761U;
  }
  Surface Writable() { return {bits.data(), width, height, width}; }
  ConstSurface Readable() const { return {bits.data(), width, height, width}; }
  uint32_t At(int64_t x, int64_t y) const { return bits[static_cast<size_t>(y * width + x)]; }
};

// The source pixel of destination pixel d on one axis: its centre, d + 1/2,
// carried back into the source box, in half pixels so it stays exact.
int64_t SourceOf(int64_t d, int64_t d0, int64_t d1, int64_t s0, int64_t s1) {
  const int64_t num = (2 * (d - d0) + 1) * (s1 - s0);
  const int64_t den = 2 * (d1 - d0);
  const int64_t quotient = num / den;
  return s0 + quotient - ((num % den != 0 && (num < 0) != (den < 0)) ? 1 : 0);
}

Pixels Expected(const Pixels& before, const Box& d, const Pixels& src, const Box& s) {
  Pixels out = before;
  if (d.right == d.left || d.bottom == d.top || s.right == s.left || s.bottom == s.top) return out;
  for (int64_t y = 0; y < out.height; ++y) {
    for (int64_t x = 0; x < out.width; ++x) {
      const bool inColumns = x >= std::min(d.left, d.right) && x < std::max(d.left, d.right);
      const bool inRows = y >= std::min(d.top, d.bottom) && y < std::max(d.top, d.bottom);
      if (!inColumns || !inRows) continue;
      const int64_t sx = SourceOf(x, d.left, d.right, s.left, s.right);
      const int64_t sy = SourceOf(y, d.top, d.bottom, s.top, s.bottom);
      if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
      out.bits[static_cast<size_t>(y * out.width + x)] = src.At(sx, sy);
    }
  }
  return out;
}

// A destination box of the given size near the surface, often partly off
// it, and a source box of its own size that may run off its surface too.
struct Sizes {
  const char* name;
  int64_t (*destination)(int64_t sourceSize, std::mt19937& rng);
};

int64_t Same(int64_t n, std::mt19937&) {
  return n;
}
int64_t OneMoreOrLess(int64_t n, std::mt19937& rng) {
  return n + (rng() % 2 == 0 ? 1 : -1);
}
int64_t NearlySame(int64_t n, std::mt19937& rng) {
  return n + static_cast<int64_t>(rng() % 5) - 2 + n / 20;
}
int64_t Mirrored(int64_t n, std::mt19937&) {
  return -n;
}
int64_t Double(int64_t n, std::mt19937&) {
  return 2 * n;
}
int64_t Half(int64_t n, std::mt19937&) {
  return n / 2 + 1;
}
int64_t Any(int64_t, std::mt19937& rng) {
  return static_cast<int64_t>(rng() % 121) - 60;
}

const Sizes kSizes[] = {{"same", Same},
                        {"one more or less", OneMoreOrLess},
                        {"nearly the same", NearlySame},
                        {"mirrored", Mirrored},
                        {"double", Double},
                        {"half", Half},
                        {"any", Any}};

class StretchTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 53;
  static constexpr int kHeight = 37;

  // Runs the check on many boxes of each size relation.
  template <typename Check>
  void ForEachCase(const Check& check) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int64_t> corner(-40, 80);
    std::uniform_int_distribution<int64_t> size(1, 70);
    for (const Sizes& sizes : kSizes) {
      for (int n = 0; n < 300; ++n) {
        const int64_t sw = size(rng), sh = size(rng);
        const Box s{corner(rng), corner(rng), 0, 0};
        const Box src{s.left, s.top, s.left + sw, s.top + sh};
        const int64_t dw = sizes.destination(sw, rng), dh = sizes.destination(sh, rng);
        const Box d{corner(rng), corner(rng), 0, 0};
        const Box dst{d.left, d.top, d.left + dw, d.top + dh};
        check(dst, src,
              ::testing::Message()
                  << sizes.name << ": destination " << dst.left << "," << dst.top << ","
                  << dst.right << "," << dst.bottom << " source " << src.left << "," << src.top
                  << "," << src.right << "," << src.bottom);
      }
    }
  }

  const Pixels source_{61, 43, 0x10000};
};

TEST_F(StretchTest, EveryPixelComesFromUnderItsCentre) {
  ForEachCase([&](const Box& dst, const Box& src, const ::testing::Message& what) {
    Pixels canvas(kWidth, kHeight, 7);
    const Pixels expected = Expected(canvas, dst, source_, src);
    StretchCopy(canvas.Writable(), dst, source_.Readable(), src);
    ASSERT_EQ(canvas.bits, expected.bits) << what;
  });
}

TEST_F(StretchTest, FillingFirstInOnePassMatchesFillingThenCopying) {
  constexpr uint32_t kBackground = 0xFF000000;
  // The whole surface and more, a control smaller than the surface, a box
  // inside it, one partly off it and one wholly off it.
  const Box fills[] = {{-5, -5, kWidth + 5, kHeight + 5},
                       {0, 0, 30, 20},
                       {10, 8, 45, 30},
                       {-20, 25, 20, 60},
                       {kWidth, 0, kWidth + 10, kHeight}};
  ForEachCase([&](const Box& dst, const Box& src, const ::testing::Message& what) {
    for (const Box& fill : fills) {
      Pixels twoPasses(kWidth, kHeight, 7);
      FillBox(twoPasses.Writable(), fill, kBackground);
      StretchCopy(twoPasses.Writable(), dst, source_.Readable(), src);
      Pixels onePass(kWidth, kHeight, 7);
      FillAndStretchCopy(onePass.Writable(), {fill, kBackground}, dst, source_.Readable(), src);
      ASSERT_EQ(onePass.bits, twoPasses.bits) << what << " fill " << fill.left << "," << fill.top
                                              << "," << fill.right << "," << fill.bottom;
    }
  });
}

TEST_F(StretchTest, EmptyBoxesCopyNothingAndFillingStillFills) {
  const Box empties[][2] = {{{5, 5, 5, 20}, {0, 0, 10, 10}},
                            {{5, 5, 20, 20}, {3, 3, 3, 10}},
                            {{-30, 5, -10, 20}, {0, 0, 10, 10}}};
  for (const auto& [dst, src] : empties) {
    Pixels canvas(kWidth, kHeight, 7);
    const std::vector<uint32_t> before = canvas.bits;
    StretchCopy(canvas.Writable(), dst, source_.Readable(), src);
    EXPECT_EQ(canvas.bits, before);
    FillAndStretchCopy(canvas.Writable(), {{0, 0, kWidth, kHeight}, 42}, dst, source_.Readable(),
                       src);
    EXPECT_EQ(canvas.bits, std::vector<uint32_t>(before.size(), 42));
  }
}

// A mask's pixels land at its place and nowhere else, however far off the
// surface the place is.
TEST(FillMaskTest, SetsTheCoveredPixelsClipped) {
  // A 3 x 2 mask covering its corners and the middle of its top row.
  const uint8_t bits[] = {1, 1, 1,  //
                          1, 0, 7};
  const Mask mask{bits, 3, 2};
  struct Place {
    int64_t x, y;
  };
  const Place places[] = {{0, 0},  {4, 3},  {-1, -1}, {-2, 5},          {8, 6},
                          {9, -1}, {-3, 0}, {10, 7},  {-5000000000, 2}, {2, 5000000000}};
  constexpr int kWidth = 10, kHeight = 7;
  for (const auto& [x, y] : places) {
    Pixels canvas(kWidth, kHeight, 7);
    Pixels expected = canvas;
    for (int64_t my = 0; my < mask.height; ++my) {
      for (int64_t mx = 0; mx < mask.width; ++mx) {
        const int64_t px = x + mx, py = y + my;
        if (bits[my * mask.width + mx] == 0) continue;
        if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
        expected.bits[static_cast<size_t>(py * kWidth + px)] = 42;
      }
    }
    FillMask(canvas.Writable(), x, y, mask, 42);
    EXPECT_EQ(canvas.bits, expected.bits) << "mask at " << x << "," << y;
  }
}

}  // namespace
}  // namespace vhr::raster
