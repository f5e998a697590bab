// The one entry point of the clip encoder module, looked up by name when
// the module is loaded (encoder_module.h).
#pragma once

#include <string>

#include "video/clip_file.h"
#include "video/frame_writer.h"

// A clip writer for path, its header written; the caller owns it. Throws
// WriteError as ClipFile's constructor says.
extern "C" vhr::video::FrameWriter* vhr_open_clip_encoder(const std::string& path,
                                                          const vhr::video::ClipSettings& settings);

namespace vhr::video {

inline constexpr const char* kClipEncoderEntry = "vhr_open_clip_encoder";

}  // namespace vhr::video
