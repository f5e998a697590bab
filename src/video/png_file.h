// PNG pictures written fast: many frames are written one after another,
// so the compression is chosen for speed over size (a palette when the
// colours fit one, no row filters, a low zlib level), and every picture
// decodes to exactly the pixels given.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "video/frame_writer.h"

namespace vhr::video {

// Pixels per metre, as the picture's resolution; 0 leaves it unsaid.
struct PngResolution {
  int dotsPerMeterX = 0;
  int dotsPerMeterY = 0;
};

// The PNG of frame as bytes, opaque 8-bit RGB. Throws WriteError (with an
// empty path) if the encoder fails.
std::vector<unsigned char> EncodePng(const FrameView& frame, PngResolution resolution);

// Writes frame as a PNG at path (bytes, as the system takes them).
void WritePngFile(const FrameView& frame, const std::string& path, PngResolution resolution);

// Each frame as a PNG file at the name nameOf gives for its number: first,
// first + step, ... (one of step writers that take frames in turn).
class PngFiles final : public FrameWriter {
 public:
  PngFiles(std::function<std::string(int)> nameOf, PngResolution resolution, int first = 0,
           int step = 1);
  void Write(const FrameView& frame) override;
  void Finish() override {}

 private:
  std::function<std::string(int)> nameOf_;
  PngResolution resolution_;
  int next_;
  int step_;
};

// count PngFiles that take frames in turn, as the writers of one
// BackgroundWriter: the files are written count at a time.
std::vector<std::unique_ptr<FrameWriter>> PngFilesInTurn(
    const std::function<std::string(int)>& nameOf, PngResolution resolution, int count);

}  // namespace vhr::video
