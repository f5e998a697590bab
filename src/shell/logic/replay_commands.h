// The commands for watching a replay that the window adds to the handlers:
// the "&Replay" menu, the mouse wheel, seeking from the event log and
// opening a log without the dialog. Each reaches the picture only through
// the existing handlers: the time slider's change event, the zoom handlers,
// RescaleMap and ButtonDrawClick.
#pragma once

#include <string>

#include "shell/logic/form_controls.h"
#include "shell/logic/playback.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"

namespace vhr {

class ReplayCommands {
 public:
  ReplayCommands(ReplayForm& form, FormControls& controls, ProgramState& state,
                 const PlaybackClock& clock);

  Playback& Player() { return playback_; }

  void PlayPause() { playback_.TogglePlay(); }
  void Faster() { playback_.Faster(); }
  void Slower() { playback_.Slower(); }
  void StepForward();
  void StepBack();
  void GoToStart();
  void GoToEnd();
  // Zoom and origin so that the whole log shows, then the zoom handlers'
  // steps: clear, rescale the map cache, redraw.
  void ZoomToFit();
  void ZoomIn() { form_.SpeedButtonZoomInClick(); }
  void ZoomOut() { form_.SpeedButtonZoomOutClick(); }
  // angleDelta in eighths of a degree, positive away from the user: each
  // notch of 15 degrees zooms in or out once; smaller turns add up.
  void WheelTurned(int angleDelta);
  // A double-click on the event log's line at lineIndex.
  void SeekToEventLine(int lineIndex);

  // The Open command without its dialog (a log named on the command line
  // or dropped). Playing stops first; the dialog stops it on its own.
  bool OpenLog(const std::string& path);
  // The same over a log already being read since the program started.
  bool OpenPreloaded(LogPreload& preload);

 private:
  ReplayForm& form_;
  FormControls& c_;
  ProgramState& state_;
  Playback playback_;
  int wheelRest_ = 0;  // of a turn smaller than a notch
};

}  // namespace vhr
