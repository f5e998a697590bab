/*
 * Passes each write and finish to the encoder that OpenClipEncoder returns while the constructor
 * opens the clip.
 */
#include "video/clip_file.h"

#include "video/encoder_module.h"

namespace vhr::video {

ClipFile::ClipFile(const std::string& path, const ClipSettings& settings)
    : encoder_(OpenClipEncoder(path, settings)) {}

ClipFile::~ClipFile() = default;

void ClipFile::Write(const FrameView& frame) {
  encoder_->Write(frame);
}

void ClipFile::Finish() {
  encoder_->Finish();
}

}  // namespace vhr::video
