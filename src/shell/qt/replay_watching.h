// What the window adds for watching a replay, wired to its widgets: the
// "&Replay" menu, playback with its timer and indicator, the wheel, seeking
// from the event log, opening a log without the dialog (the command line, a
// drop), and the keys a focused control keeps from the menu's shortcuts.
// Commands run the way the window runs its handlers, and not at all while
// a log loads, when the window takes no input.
#pragma once

#include <QMainWindow>
#include <QSlider>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/logic/form_controls.h"
#include "shell/logic/playback.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_commands.h"
#include "shell/logic/replay_form.h"
#include "shell/qt/load_pump.h"
#include "shell/qt/playback_ticker.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/window_services.h"

namespace vhr {

class ReplayWatching {
 public:
  // The parts of the main window this wires; run is the window's way of
  // running a handler (showing what it throws).
  struct Window {
    QMainWindow& window;
    QSlider& timeSlider;
    ReplayImage& image;
    WindowServices& services;
    const LoadPump& pump;
    std::function<void(const std::function<void()>&)> run;
  };

  ReplayWatching(Window window, ReplayForm& form, FormControls& controls, ProgramState& state,
                 const PlaybackClock& clock);

  // The Open command after its dialog, for a log named on the command line.
  void OpenLogFile(const QString& path);
  // The same for a log that has been loading since the program started.
  void OpenPreloaded(LogPreload& preload);
  // Before a modal box, whose own event loop must not play on behind it.
  void Pause() { commands_.Player().Pause(); }
  // The playback speed's factor, at which a clip is exported.
  double SpeedFactor() { return commands_.Player().Speed().factor; }

 private:
  void BuildMenu();
  void WireMouse();
  void KeepControlKeys();
  void OpenDropped(const std::vector<std::string>& paths);
  void RunCommand(const std::function<void()>& command);

  Window w_;
  ReplayCommands commands_;
  PlaybackTicker ticker_;
};

}  // namespace vhr
