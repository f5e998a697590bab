// vhreplay-cli render LOG -o OUT.png: the picture the viewer would show,
// drawn by the viewer's own handlers in a window without a screen.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "cli/frame_output.h"
#include "cli/headless_window.h"
#include "cli/log_loading.h"
#include "cli/render_options.h"
#include "cli/text_output.h"

namespace vhr::cli {
namespace {

constexpr char kEnter = 13;

void SetCalibration(HeadlessWindow& w, const std::array<std::string, 4>& boxes) {
  MemoryFormControls& c = w.Controls();
  c.Edit3.SetText(boxes[0]);
  c.Edit4.SetText(boxes[1]);
  c.Edit5.SetText(boxes[2]);
  c.Edit6.SetText(boxes[3]);
  w.Form().Edit3KeyPress(kEnter);
}

void SetDisplayOptions(HeadlessWindow& w, const RenderOptions& o) {
  MemoryFormControls& c = w.Controls();
  if (o.span) c.TrackBar2.SetPosition(*o.span);
  if (o.points) c.CheckBox1.SetChecked(false);
  if (o.showAll) c.CheckBox2.SetChecked(true);
  if (o.noNames) c.CheckBoxNames.SetChecked(false);
  if (o.noMap) c.CheckBoxMap.SetChecked(false);
}

// The user's actions, in the documented order.
void PerformActions(HeadlessWindow& w, const RenderOptions& o) {
  if (o.view) w.SetView(*o.view);
  SetDisplayOptions(w, o);
  if (o.calibration) SetCalibration(w, *o.calibration);
  if (o.lock) {
    w.Controls().Edit7.SetText(*o.lock);
    w.Controls().CheckBox3.SetChecked(true);
  }
  for (int i = 0; i < o.zoomIn; ++i) w.Form().SpeedButtonZoomInClick();
  for (int i = 0; i < o.zoomOut; ++i) w.Form().SpeedButtonZoomOutClick();
  for (const auto& [x, y] : o.pans) w.Form().Image1MouseUp(x, y);
  if (o.time) w.Controls().TrackBar1.SetPosition(*o.time);
}

// Steps the time slider on to the target, clamped into its range as the
// slider clamps, giving the frame at the start and after every step.
void WriteFrames(HeadlessWindow& w, const RenderOptions& o, FrameSink& frames) {
  TrackBar& slider = w.Controls().TrackBar1;
  const int target = std::clamp(*o.until, slider.Min(), slider.Max());
  frames.Write(w.Shown());
  while (slider.Position() != target) {
    const int64_t position = slider.Position();
    const int64_t next = position < target ? std::min<int64_t>(position + o.step, target)
                                           : std::max<int64_t>(position - o.step, target);
    slider.SetPosition(static_cast<int>(next));
    frames.Write(w.Shown());
  }
}

std::string ReadoutsJson(const MemoryFormControls& c) {
  const std::pair<const char*, const Label*> readouts[] = {
      {"from", &c.Label5},    {"to", &c.Label4},     {"players", &c.Label16},
      {"zoom", &c.LabelZoom}, {"total", &c.Label10}, {"display", &c.Label3},
  };
  std::string out = "{";
  const char* separator = "";
  for (const auto& [key, label] : readouts) {
    out += separator;
    out += fmt::format("\"{}\": ", key);
    AppendJsonString(out, label->Caption());
    separator = ", ";
  }
  return out + "}\n";
}

int RunRender(const RenderOptions& o, const CommandEnv& env) {
  auto window = std::make_unique<HeadlessWindow>(env.err, MapDirectory(o.log, env));
  const int status = LoadLogForCommand(
      o.log, env, [&window](ByteSource& log, uint64_t size, const MapFailureReport& reportMaps) {
        return window->Form().LoadLog(log, size, reportMaps);
      });
  if (status != 0) return status;
  PerformActions(*window, o);
  PngFiles frames(o.output, o.until.has_value());
  if (o.until) {
    WriteFrames(*window, o, frames);
  } else {
    frames.Write(window->Shown());
  }
  if (o.readouts) env.out << ReadoutsJson(window->Controls());
  return 0;
}

}  // namespace

CommandRun SetUpRenderCommand(CLI::App& command) {
  auto options = std::make_shared<RenderOptions>();
  AddRenderOptions(command, *options);
  command.footer(
      "Opens LOG as the viewer does, then applies the options in the order listed. "
      "--readouts keys: from, to, players, zoom, total, display.");
  return [options](const CommandEnv& env) { return RunRender(*options, env); };
}

}  // namespace vhr::cli
