/*
 * Loads the clip encoder module lazily and opens clips through its entry point. The first
 * OpenClipEncoder call runs LoadClipEncoder over ClipEncoderPlaces inside a function-local static,
 * so a failed load is kept too: every later call throws WriteError with the same stored error
 * instead of retrying.
 */
#include "video/encoder_module.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/program_module.h"
#include "video/clip_encoder.h"

namespace vhr::video {

// LoadClipEncoder casts the untyped entry to OpenClipEncoderFunction, so this keeps the alias and
// the declared entry point from drifting apart.
static_assert(std::is_same_v<OpenClipEncoderFunction, decltype(&vhr_open_clip_encoder)>,
              "the loader calls the module's entry point as it is declared");

std::vector<std::string> ClipEncoderPlaces() {
  return ProgramModulePlaces(VHR_CLIP_ENCODER_MODULE);
}

LoadedEncoder LoadClipEncoder(const std::vector<std::string>& places) {
  ModuleEntry loaded = LoadModuleEntry(places, kClipEncoderEntry);
  return {reinterpret_cast<OpenClipEncoderFunction>(loaded.entry), std::move(loaded.error)};
}

namespace {

// Loaded once, on the first clip, and kept for the rest of the run.
const LoadedEncoder& Module() {
  static const LoadedEncoder module = LoadClipEncoder(ClipEncoderPlaces());
  return module;
}

}  // namespace

std::unique_ptr<FrameWriter> OpenClipEncoder(const std::string& path,
                                             const ClipSettings& settings) {
  const LoadedEncoder& module = Module();
  if (module.open == nullptr) {
    throw WriteError(path, "the video encoder could not be loaded: " + module.error);
  }
  // The caller owns the writer the module returns.
  return std::unique_ptr<FrameWriter>(module.open(path, settings));
}

}  // namespace vhr::video
