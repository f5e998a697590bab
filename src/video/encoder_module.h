// Loads the clip encoder module on first use, from where the programs' own
// modules are looked for (platform/program_module.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "video/clip_file.h"
#include "video/frame_writer.h"

namespace vhr::video {

using OpenClipEncoderFunction = FrameWriter* (*)(const std::string& path,
                                                 const ClipSettings& settings);

struct LoadedEncoder {
  OpenClipEncoderFunction open = nullptr;
  std::string error;  // why it could not be loaded, when open is null
};

// The module's entry point from the first of places that loads; the error
// is the first place's (the one the module is meant to be in).
LoadedEncoder LoadClipEncoder(const std::vector<std::string>& places);

// Where the module is looked for, in order.
std::vector<std::string> ClipEncoderPlaces();

// Throws WriteError for path when the module cannot be loaded, and what
// the encoder throws.
std::unique_ptr<FrameWriter> OpenClipEncoder(const std::string& path, const ClipSettings& settings);

}  // namespace vhr::video
