// Where rendered frames go: one PNG, numbered PNGs, or one video clip,
// written on a thread of their own while the next frame is drawn.
#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <string>

#include "video/frame_writer.h"

namespace vhr::cli {

struct FrameOutput {
  std::string output;     // a file name, or a printf pattern when numbered
  bool numbered = false;  // one PNG per frame, named by the pattern
  int fps = 0;            // of a clip
};

// A clip when output's extension names one, else PNG files. frame is the
// first frame, whose size and resolution every frame shares; padding is
// the colour an odd side of an MP4 or WebM grows by. Throws
// video::WriteError when a clip cannot be started.
std::unique_ptr<video::FrameWriter> OpenFrameOutput(const FrameOutput& output, const QImage& frame,
                                                    QColor padding);

// Writes picture alone as a PNG at path, as a frame of OpenFrameOutput's is
// written. Throws video::WriteError.
void WritePng(const QImage& picture, const std::string& path);

}  // namespace vhr::cli
