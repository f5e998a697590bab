// A headless window with a log opened in it as the viewer's Open does, and
// the view options applied to it by the viewer's own handlers.
#pragma once

#include <memory>

#include "cli/command.h"
#include "cli/drawing/headless_window.h"
#include "cli/log_loading.h"
#include "cli/view_options.h"

namespace vhr::cli {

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
