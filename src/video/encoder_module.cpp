#include "video/encoder_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <vector>

#include "video/clip_encoder.h"

namespace vhr::video {

static_assert(std::is_same_v<OpenClipEncoderFunction, decltype(&vhr_open_clip_encoder)>,
              "the loader calls the module's entry point as it is declared");

std::vector<std::string> ClipEncoderPlaces() {
  namespace fs = std::filesystem;
  std::vector<std::string> places;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.push_back(program.parent_path() / VHR_CLIP_ENCODER_MODULE);
    places.push_back(program.parent_path() / ".." / VHR_CLIP_ENCODER_INSTALL_DIR /
                     VHR_CLIP_ENCODER_MODULE);
  }
  places.emplace_back(VHR_CLIP_ENCODER_MODULE);
  return places;
}

LoadedEncoder LoadClipEncoder(const std::vector<std::string>& places) {
  LoadedEncoder loaded;
  for (const std::string& place : places) {
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      if (loaded.error.empty()) loaded.error = dlerror();
      continue;
    }
    loaded.open = reinterpret_cast<OpenClipEncoderFunction>(dlsym(module, kClipEncoderEntry));
    if (loaded.open != nullptr) return loaded;
    if (loaded.error.empty()) loaded.error = dlerror();
    dlclose(module);
  }
  return loaded;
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
  return std::unique_ptr<FrameWriter>(module.open(path, settings));
}

}  // namespace vhr::video
