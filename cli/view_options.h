// The view settings that every command drawing the replay's picture shares:
// the image control's size, the map, its calibration, lock-on, zoom steps
// and clicks, applied after the Open by the viewer's own handlers on a
// headless window (drawing/view_window.h). Every usage error is found while
// the arguments are parsed, before the log is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command.h"

namespace vhr::cli {

// The image control's size, in pixels.
struct ViewSize {
  int width = 0;
  int height = 0;
};

struct ViewOptions {
  std::optional<ViewSize> view;
  bool noMap = false;
  // The texts of the four map boxes, each a number as the boxes read them.
  std::optional<std::array<std::string, 4>> calibration;
  std::optional<std::string> lock;  // the lock-on box's text, an integer
  int zoomIn = 0;
  int zoomOut = 0;
  std::vector<std::pair<int, int>> pans;  // clicks on the image
};

// --view; a note, when given, ends its help with what the command's output
// makes of the size.
void AddViewSizeOption(CLI::App& command, ViewOptions& options, std::string_view note = {});
// --no-map, --calibration, --lock, --zoom-in, --zoom-out and --pan, in the
// order they are applied.
void AddViewSettingOptions(CLI::App& command, ViewOptions& options);

}  // namespace vhr::cli
