// The palette of a GIF's frames, and of a PNG of few colours. The replay's
// pictures hold few colours,
// so frames are indexed exactly for as long as they can be: colours join
// one palette, in order of first use, until 256 are in use. Should a frame
// bring more (a map of many shades), the palette is completed once, by a
// median cut of that frame's other colours, and kept from then on: every
// later colour takes its nearest entry, and the colours met before stay
// exact. An index never changes its colour from one frame to the next, so
// an encoder that stores only what changed between frames stays right.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "video/frame_writer.h"

namespace vhr::video {

inline constexpr size_t kGifColours = 256;
// 0xffRRGGBB words, as FFmpeg's paletted frames take them. Entries not in
// use are opaque black, so that none reads as transparent.
using GifColourTable = std::array<uint32_t, kGifColours>;

// Each pixel's palette index, in rows of lineSize bytes.
struct IndexedRows {
  uint8_t* bits = nullptr;
  std::ptrdiff_t lineSize = 0;
};

class GifPalette {
 public:
  GifPalette();

  // Writes the index of every pixel of frame into out and returns the
  // palette the indices refer to.
  const GifColourTable& Index(const FrameView& frame, const IndexedRows& out);

  // Whether every frame so far kept its exact colours.
  bool Exact() const { return !completed_; }

  // While Exact: writes the index of every pixel of frame into out, the
  // palette taking the frame's new colours, and returns true; false, with
  // the palette as it was before the frame, when they do not all fit.
  bool IndexExactly(const FrameView& frame, const IndexedRows& out);
  const GifColourTable& Colours() const { return colours_; }
  size_t Used() const { return used_; }  // the entries in use, from the first

 private:
  void Complete(const FrameView& frame);
  uint8_t Nearest(uint32_t colour);

  GifColourTable colours_{};
  size_t used_ = 0;
  std::unordered_map<uint32_t, uint8_t> exact_;  // the colours of entries in use
  bool completed_ = false;
  // Once completed: the nearest entry of colours met since, one colour a
  // slot, so that the memory stays bounded whatever the frames hold.
  struct Match {
    uint32_t colour = 0;  // 0 never occurs: every colour is opaque
    uint8_t index = 0;
  };
  std::vector<Match> nearest_;
};

}  // namespace vhr::video
