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
#include "cli/view_options.h"

namespace vhr::cli {
namespace {

void SetDisplayOptions(HeadlessWindow& w, const RenderOptions& o) {
  MemoryFormControls& c = w.Controls();
  if (o.span) c.TrackBar2.SetPosition(*o.span);
  if (o.points) c.CheckBox1.SetChecked(false);
  if (o.showAll) c.CheckBox2.SetChecked(true);
  if (o.noNames) c.CheckBoxNames.SetChecked(false);
}

// The user's actions, in the documented order.
void PerformActions(HeadlessWindow& w, const RenderOptions& o) {
  ApplyViewSize(w, o.view);
  SetDisplayOptions(w, o);
  ApplyViewSettings(w, o.view);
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
  std::unique_ptr<HeadlessWindow> window;
  if (const int status = OpenLogInWindow(o.log, env, window); status != 0) return status;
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
