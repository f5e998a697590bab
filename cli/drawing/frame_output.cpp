#include "cli/drawing/frame_output.h"

#include <utility>

#include "cli/frame_names.h"
#include "platform/qt/shown_picture.h"
#include "video/background_writer.h"
#include "video/clip_file.h"
#include "video/png_file.h"

namespace vhr::cli {
namespace {

// Compressing a PNG takes several times as long as drawing it, and each is
// a file of its own: two threads write them while the next is drawn.
constexpr int kPngWriters = 2;

video::PngResolution ResolutionOf(const QImage& picture) {
  return {picture.dotsPerMeterX(), picture.dotsPerMeterY()};
}

}  // namespace

std::unique_ptr<video::FrameWriter> OpenFrameOutput(const FrameOutput& o, const QImage& frame,
                                                    QColor padding) {
  if (const auto format = video::ClipFormatOf(o.output)) {
    const video::ClipSettings settings{*format, frame.width(), frame.height(), o.fps,
                                       padding.rgb()};
    return std::make_unique<video::BackgroundWriter>(
        std::make_unique<video::ClipFile>(o.output, settings));
  }
  auto nameOf = [pattern = o.output, numbered = o.numbered](int n) {
    return numbered ? FrameName(pattern, n) : pattern;
  };
  return std::make_unique<video::BackgroundWriter>(
      video::PngFilesInTurn(nameOf, ResolutionOf(frame), kPngWriters));
}

void WritePng(const QImage& picture, const std::string& path) {
  video::WritePngFile(PixelsOf(picture), path, ResolutionOf(picture));
}

}  // namespace vhr::cli
