// The one entry point of the clip encoder module, looked up by name when
// the module is loaded (encoder_module.h).
#pragma once

#include <string>

#include "platform/module_tag.h"
#include "video/clip_file.h"
#include "video/frame_writer.h"

#define VHR_CLIP_ENCODER_ENTRY VHR_MODULE_ENTRY_NAME("vhr_open_clip_encoder")

// A clip writer for path, its header written; the caller owns it. Throws
// WriteError as ClipFile's constructor says. Exported under a name with the
// modules' tag: the program finds no entry point in an encoder from another
// build.
extern "C" vhr::video::FrameWriter* vhr_open_clip_encoder(
    const std::string& path,
    const vhr::video::ClipSettings& settings) __asm__(VHR_CLIP_ENCODER_ENTRY);

namespace vhr::video {

inline constexpr const char* kClipEncoderEntry = VHR_CLIP_ENCODER_ENTRY;

}  // namespace vhr::video
