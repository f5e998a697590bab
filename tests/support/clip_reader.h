// Reads a video clip back with FFmpeg's own decoders, for the tests of
// what the clip writer, vhreplay-cli and the viewer's export wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vhr::test_support {

struct ReadClip {
  std::string container;  // the demuxer's name, "mov,mp4,m4a,3gp,3g2,mj2" for MP4
  std::string codec;      // "h264", "vp9", "gif"
  std::string pixelFormat;
  int width = 0;
  int height = 0;
  double fps = 0;
  int frames = 0;
  bool indexFirst = false;  // an MP4's moov box before its mdat box
  // The frame asked for, as 0xffRRGGBB words in rows of width pixels.
  std::vector<uint32_t> picture;
};

// Decodes every frame of the clip at path, keeping frame number keep (if
// there is one). Fails the calling test when the file cannot be read.
ReadClip ReadClipFile(const std::string& path, int keep = 0);

}  // namespace vhr::test_support
