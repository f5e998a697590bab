/*
 * Carries out the replay commands by moving TrackBar1 or calling the form's zoom and draw
 * handlers, so every change to the picture takes the path the window's own controls take. Stepping
 * shares TrackBar1 with Playback: a step moves the slider, and Playback's next Tick takes that
 * position as its new start.
 */
#include "shell/logic/replay_commands.h"

#include <optional>

#include "shell/logic/event_seek.h"
#include "shell/logic/zoom_to_fit.h"

namespace vhr {
namespace {

// One notch of a common wheel is 15 degrees, which is 120 eighths.
constexpr int kWheelNotch = 120;  // eighths of a degree

}  // namespace

ReplayCommands::ReplayCommands(ReplayForm& form, FormControls& controls, ProgramState& state,
                               const PlaybackClock& clock)
    : form_(form), c_(controls), state_(state), playback_(controls.TrackBar1, clock) {}

void ReplayCommands::StepForward() {
  c_.TrackBar1.SetPosition(c_.TrackBar1.Position() + 1);
}

void ReplayCommands::StepBack() {
  c_.TrackBar1.SetPosition(c_.TrackBar1.Position() - 1);
}

void ReplayCommands::GoToStart() {
  c_.TrackBar1.SetPosition(c_.TrackBar1.Min());
}

void ReplayCommands::GoToEnd() {
  c_.TrackBar1.SetPosition(c_.TrackBar1.Max());
}

void ReplayCommands::ZoomToFit() {
  const std::optional<FittedView> fit =
      FitSamples(state_.replay.EventList, c_.Image1.Width(), c_.Image1.Height(), state_.view.Zoom);
  // With no fit, the view and the picture are left as they are.
  if (!fit) return;
  // Clear, then set the new zoom and origin, then rescale the map cache to that zoom before the
  // redraw reads it.
  form_.ButtonClearClick();
  state_.view.Zoom = fit->zoom;
  state_.view.OriginX = fit->originX;
  state_.view.OriginY = fit->originY;
  form_.RescaleMap();
  form_.ButtonDrawClick();
}

void ReplayCommands::WheelTurned(int angleDelta) {
  // For example, two turns of 60 add up to one zoom in, and a turn of 300 zooms in twice and
  // leaves 60.
  wheelRest_ += angleDelta;
  // Each notch is counted off before its handler runs, which may fail.
  while (wheelRest_ >= kWheelNotch) {
    wheelRest_ -= kWheelNotch;
    ZoomIn();
  }
  while (wheelRest_ <= -kWheelNotch) {
    wheelRest_ += kWheelNotch;
    ZoomOut();
  }
}

void ReplayCommands::SeekToEventLine(int lineIndex) {
  const std::optional<int32_t> time = EventLineTime(state_.replay, lineIndex);
  if (time) c_.TrackBar1.SetPosition(*time);
}

bool ReplayCommands::OpenLog(const std::string& path) {
  // Paused before the log is opened, so play does not carry on into the new log from where the old
  // one stood.
  playback_.Pause();
  return form_.OpenLog(path);
}

bool ReplayCommands::OpenPreloaded(LogPreload& preload) {
  playback_.Pause();
  return form_.OpenPreloaded(preload);
}

}  // namespace vhr
