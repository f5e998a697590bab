// The "&Replay" menu's commands for sharing what the window shows: "Save
// Frame as PNG..." saves the picture as the image control shows it (its
// size, the window's grey beyond the surface, never the play indicator),
// "Export Clip..." writes a clip from the time slider's position on at the
// playback speed. Both write through the same code as vhreplay-cli.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "shell/logic/form_controls.h"
#include "shell/logic/program_state.h"
#include "shell/qt/clip_export.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/window_dialogs.h"

namespace vhr {

class SharingCommands {
 public:
  struct Window {
    QWidget& window;
    ReplayImage& image;
    WindowDialogs& dialogs;
    const FormControls& controls;
    FormState state;
    std::string exeDir;
    std::function<double()> speed;  // the playback speed's factor
  };

  // Adds the commands to the end of menu.
  SharingCommands(Window window, QMenu& menu);
  // An export still under way is cancelled: the window is closing.
  ~SharingCommands();
  SharingCommands(const SharingCommands&) = delete;
  SharingCommands& operator=(const SharingCommands&) = delete;

  void SaveFrame();
  void ExportClip();

 private:
  void ReportFailure(const std::string& message);

  Window w_;
  QPointer<ClipExport> export_;
};

}  // namespace vhr
