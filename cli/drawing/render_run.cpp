// vhreplay-cli render, once its options are parsed: the viewer's own
// handlers in a window without a screen, and the frames they draw written
// out.
#include <fmt/format.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "cli/drawing/drawn_commands.h"
#include "cli/drawing/frame_output.h"
#include "cli/drawing/headless_window.h"
#include "cli/drawing/view_window.h"
#include "cli/frame_progress.h"
#include "cli/render_options.h"
#include "cli/text_output.h"
#include "platform/qt/shown_picture.h"
#include "shell/logic/slider_run.h"
#include "video/frame_writer.h"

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

// From the slider's position on to the target, clamped into its range as
// the slider clamps, by the step; one frame at the position without one.
SliderRun FramesToWrite(const TrackBar& slider, const RenderOptions& o) {
  const int target = o.until ? std::clamp(*o.until, slider.Min(), slider.Max()) : slider.Position();
  return SliderRun(slider.Position(), target, o.step, 1);
}

// Each frame is drawn while the one before it is written.
void WriteFrames(HeadlessWindow& w, const RenderOptions& o, const CommandEnv& env) {
  TrackBar& slider = w.Controls().TrackBar1;
  const SliderRun run = FramesToWrite(slider, o);
  const FrameOutput output{o.output, o.until.has_value(), o.fps.value_or(kDefaultFps)};
  const std::unique_ptr<video::FrameWriter> frames =
      OpenFrameOutput(output, w.Shown(), WindowBackground());
  FrameProgress progress(env.err, IsTerminal(env.err), run.Frames());
  for (int64_t frame = 0; frame < run.Frames(); ++frame) {
    slider.SetPosition(run.Position(frame));
    const QImage shown = w.Shown();
    frames->Write(PixelsOf(shown));
    progress.Done(frame + 1);
  }
  frames->Finish();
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

}  // namespace

int RunRender(const RenderOptions& o, const CommandEnv& env) {
  std::unique_ptr<HeadlessWindow> window;
  if (const int status = OpenLogInWindow(o.log, env, window); status != 0) return status;
  PerformActions(*window, o);
  WriteFrames(*window, o, env);
  if (o.readouts) env.out << ReadoutsJson(window->Controls());
  return 0;
}

}  // namespace vhr::cli
