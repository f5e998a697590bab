// Pictures like the replay's for the writers' tests: black, with one-pixel
// lines and a dot in a few exact colours that move from frame to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "video/frame_writer.h"

namespace vhr::video::testing {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF008000;
constexpr uint32_t kGrey = 0xFFF0F0F0;

struct TestFrame {
  int width;
  int height;
  std::vector<uint32_t> pixels;

  TestFrame(int w, int h, uint32_t fill = kBlack)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  FrameView View() const { return {pixels.data(), width, height, width}; }
};

// Frame number n: a red track, a blue one, and a green 5 x 5 marker that
// moves 3 pixels right per frame.
inline TestFrame ReplayLike(int width, int height, int n) {
  TestFrame f(width, height);
  for (int x = 0; x < width; ++x) f.At(x, height / 3) = kRed;
  for (int y = 0; y < height; ++y) f.At(width / 4, y) = kBlue;
  for (int dy = 0; dy < 5; ++dy) {
    for (int dx = 0; dx < 5; ++dx) f.At((10 + 3 * n + dx) % width, 2 * height / 3 + dy) = kGreen;
  }
  return f;
}

// Every pixel a different shade: more colours than a GIF palette holds.
inline TestFrame Gradient(int width, int height) {
  TestFrame f(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      f.At(x, y) = 0xFF000000u | static_cast<uint32_t>((x * 7) % 256) << 16 |
                   static_cast<uint32_t>((y * 5) % 256) << 8 | static_cast<uint32_t>((x + y) % 256);
    }
  }
  return f;
}

}  // namespace vhr::video::testing
