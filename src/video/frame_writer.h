// Where a run of frames goes: one picture file, numbered picture files, or
// one video clip. Frames are 32-bit pixels, 0xffRRGGBB words as the replay
// surface holds them, all of the size the writer was made for.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/raster/raster.h"

namespace vhr::video {

using FrameView = raster::ConstSurface;

// A file that could not be written, and the system's or the encoder's
// reason, for the caller to tell in its own words.
class WriteError : public std::runtime_error {
 public:
  WriteError(std::string path, std::string reason)
      : std::runtime_error(path + ": " + reason),
        path_(std::move(path)),
        reason_(std::move(reason)) {}
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

class FrameWriter {
 public:
  virtual ~FrameWriter() = default;
  // Throws WriteError when the frame cannot be written.
  virtual void Write(const FrameView& frame) = 0;
  // After the last frame: what is written is complete under its name.
  // A writer destroyed without it leaves no half-written file behind.
  virtual void Finish() = 0;
};

}  // namespace vhr::video
