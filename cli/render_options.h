// The options of `vhreplay-cli render`: the window's settings, applied in
// the order listed after the Open, and where the frames go. Every usage
// error is found while the arguments are parsed, before the log is read.
#pragma once

#include <optional>
#include <string>

#include "cli/log_loading.h"
#include "cli/view_options.h"

namespace vhr::cli {

struct RenderOptions {
  LogOptions log;
  std::string output;
  ViewOptions view;
  std::optional<int> span;
  bool points = false;
  bool showAll = false;
  bool noNames = false;
  std::optional<int> time;
  std::optional<int> until;
  int step = 1;
  std::optional<int> fps;  // of a clip
  bool readouts = false;
};

// A clip's frame rate when --fps is not given.
inline constexpr int kDefaultFps = 10;

void AddRenderOptions(CLI::App& command, RenderOptions& options);

}  // namespace vhr::cli
