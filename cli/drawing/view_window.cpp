/*
 * Opens a log into a new HeadlessWindow through its form's LoadLog, then applies view options by
 * setting its controls and calling its form's handlers. Settings run in a fixed order: map toggle,
 * calibration, lock, zooms in, zooms out, then pans.
 */
#include "cli/drawing/view_window.h"

#include <QSize>
#include <array>
#include <string>
#include <utility>

namespace vhr::cli {
namespace {

// ASCII carriage return, passed to Edit3KeyPress as the Enter key once all four boxes hold their
// text.
constexpr char kEnter = 13;

void SetCalibration(HeadlessWindow& w, const std::array<std::string, 4>& boxes) {
  MemoryFormControls& c = w.Controls();
  c.Edit3.SetText(boxes[0]);
  c.Edit4.SetText(boxes[1]);
  c.Edit5.SetText(boxes[2]);
  c.Edit6.SetText(boxes[3]);
  w.Form().Edit3KeyPress(kEnter);
}

}  // namespace

int OpenLogInWindow(const LogOptions& log, const CommandEnv& env,
                    std::unique_ptr<HeadlessWindow>& window) {
  auto opened = std::make_unique<HeadlessWindow>(env.err, MapDirectory(log, env));
  const int status = LoadLogForCommand(
      log, env, [&opened](ByteSource& source, uint64_t size, const MapFailureReport& reportMaps) {
        return opened->Form().LoadLog(source, size, reportMaps);
      });
  // The window is moved out only on status 0, so on failure the caller's pointer keeps what it
  // held and the partly loaded window is destroyed here.
  if (status == 0) window = std::move(opened);
  return status;
}

void ApplyViewSize(HeadlessWindow& w, const ViewOptions& o) {
  if (o.view) w.SetView(QSize(o.view->width, o.view->height));
}

void ApplyViewSettings(HeadlessWindow& w, const ViewOptions& o) {
  if (o.noMap) w.Controls().CheckBoxMap.SetChecked(false);
  if (o.calibration) SetCalibration(w, *o.calibration);
  if (o.lock) {
    w.Controls().Edit7.SetText(*o.lock);
    w.Controls().CheckBox3.SetChecked(true);
  }
  // Each zoom step is one handler call, so zoomIn of 3 runs the click three times, and zero or
  // negative counts run none.
  for (int i = 0; i < o.zoomIn; ++i) w.Form().SpeedButtonZoomInClick();
  for (int i = 0; i < o.zoomOut; ++i) w.Form().SpeedButtonZoomOutClick();
  for (const auto& [x, y] : o.pans) w.Form().Image1MouseUp(x, y);
}

}  // namespace vhr::cli
