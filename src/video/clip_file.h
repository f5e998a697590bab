// One video clip of the frames written to it, through FFmpeg's libraries:
// H.264 in MP4 (its index at the front, so it plays while downloading),
// VP9 in WebM, or an animated GIF whose palette keeps the picture's colours
// exact. The clip is written under a temporary name beside its target and
// takes the target's name only when Finish has written it whole.
//
// FFmpeg, and the hundred libraries it brings, lives in a module of its own
// (clip_encoder.cpp) that the first clip loads: a program that writes no
// clip starts without them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "video/frame_writer.h"

namespace vhr::video {

enum class ClipFormat { kMp4, kWebm, kGif };

// The format a file name asks for by its extension (in any case), if any.
std::optional<ClipFormat> ClipFormatOf(std::string_view path);

// The extensions of ClipFormatOf, for messages: ".mp4, .webm or .gif".
std::string ClipExtensions();

struct ClipSettings {
  ClipFormat format = ClipFormat::kMp4;
  int width = 0;  // of every frame
  int height = 0;
  int fps = 10;
  // MP4 and WebM store colour at half resolution, so their pictures have
  // even sides: an odd side grows by a pixel of this colour (0xffRRGGBB).
  uint32_t padColour = 0;
};

// The size a clip's pictures have for frames of the settings' size.
struct ClipSize {
  int width;
  int height;
};
ClipSize EncodedSize(const ClipSettings& settings);
// Whether the format's pictures must have even sides (4:2:0 colour).
bool HasEvenSides(ClipFormat format);

class ClipFile final : public FrameWriter {
 public:
  // Throws WriteError when the file cannot be made, the encoder module
  // cannot be loaded, or the format's encoder is missing from this FFmpeg
  // or refuses the settings.
  ClipFile(const std::string& path, const ClipSettings& settings);
  ~ClipFile() override;
  ClipFile(const ClipFile&) = delete;
  ClipFile& operator=(const ClipFile&) = delete;

  void Write(const FrameView& frame) override;
  void Finish() override;

 private:
  std::unique_ptr<FrameWriter> encoder_;
};

}  // namespace vhr::video
