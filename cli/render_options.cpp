/*
 * Registers the render command's options in four groups (log, display, view settings, time) onto
 * one RenderOptions. The caller must keep that struct alive, since the final callback holds a
 * reference to it. Checks that involve two options at once run in that callback after parsing.
 */
#include "cli/render_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>

#include "cli/frame_names.h"
#include "video/clip_file.h"

namespace vhr::cli {
namespace {

// Beyond any display's refresh rate.
constexpr int kMaxFps = 240;

void AddDisplayOptions(CLI::App& command, RenderOptions& o) {
  command
      .add_option("-o,--output", o.output,
                  "The PNG to write; with --until a printf pattern for one PNG per frame, or one "
                  "clip when the name ends in " +
                      video::ClipExtensions())
      ->required()
      ->type_name("OUT");
  AddViewSizeOption(command, o.view,
                    "A clip's frames are W x H too, but MP4 and WebM need even sides: an odd W or "
                    "H grows by one column or row of that grey");
  command.add_option("--span", o.span, "Window length: the Display (secs) slider")->type_name("N");
  command.add_flag("--points", o.points, "Points instead of lines");
  command.add_flag("--show-all", o.showAll, "Show All");
  command.add_flag("--no-names", o.noNames, "No player labels");
}

void AddTimeOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("--time", o.time, "Moves the time slider to T")->type_name("T");
  auto* until =
      command
          .add_option("--until", o.until, "Then steps the slider on to T2, one frame per position")
          ->type_name("T2");
  command.add_option("--step", o.step, "Slider step of --until (default 1)")
      ->type_name("S")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->needs(until);
  command
      .add_option("--fps", o.fps,
                  fmt::format("Frames per second of a clip (default {})", kDefaultFps))
      ->type_name("N")
      ->check(CLI::Range(1, kMaxFps));
  command.add_flag("--readouts", o.readouts,
                   "Print the read-outs after the last step as one JSON object");
}

}  // namespace

void AddRenderOptions(CLI::App& command, RenderOptions& options) {
  AddLogOptions(command, options.log);
  AddDisplayOptions(command, options);
  AddViewSettingOptions(command, options.view);
  AddTimeOptions(command, options);
  // Checked once every option is known, before the log is read.
  command.callback([&options] {
    const bool clip = video::ClipFormatOf(options.output).has_value();
    // --fps only applies to an output whose name ClipFormatOf recognises as a clip. An explicit
    // --fps with a PNG output is a usage error, while leaving it unset lets a clip use
    // kDefaultFps.
    if (options.fps && !clip) {
      throw CLI::ValidationError("--fps", "a rate is for a clip (" + video::ClipExtensions() + ")");
    }
    // A single PNG or a clip needs no pattern. Only --until with a non-clip output writes one PNG
    // per frame, so only then must the output name be a usable printf pattern.
    if (!options.until || clip) return;
    if (const std::string problem = FramePatternProblem(options.output); !problem.empty()) {
      throw CLI::ValidationError("--output", problem);
    }
  });
}

}  // namespace vhr::cli
