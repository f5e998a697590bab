// The view settings that every command drawing the replay's picture shares:
// the image control's size, the map, its calibration, lock-on, zoom steps
// and clicks, applied after the Open by the viewer's own handlers on a
// headless window. Every usage error is found while the arguments are
// parsed, before the log is read.
#pragma once

#include <QSize>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/headless_window.h"
#include "cli/log_loading.h"

namespace vhr::cli {

struct ViewOptions {
  std::optional<QSize> view;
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

// Opens the log in a new headless window as the viewer's Open does, telling
// each failure on env.err. Returns 0, or 1 with no window when the log could
// not be opened or read to its end.
int OpenLogInWindow(const LogOptions& log, const CommandEnv& env,
                    std::unique_ptr<HeadlessWindow>& window);

// Gives the image control the --view size, as resizing the window does.
void ApplyViewSize(HeadlessWindow& window, const ViewOptions& options);
// The rest, in the order AddViewSettingOptions lists them.
void ApplyViewSettings(HeadlessWindow& window, const ViewOptions& options);

}  // namespace vhr::cli
