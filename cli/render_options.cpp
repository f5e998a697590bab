#include "cli/render_options.h"

#include <limits>

#include "cli/frame_output.h"

namespace vhr::cli {
namespace {

void AddDisplayOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("-o,--output", o.output, "The PNG to write; with --until a printf pattern")
      ->required()
      ->type_name("OUT");
  AddViewSizeOption(command, o.view);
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
    if (!options.until) return;
    if (const std::string problem = FramePatternProblem(options.output); !problem.empty()) {
      throw CLI::ValidationError("--output", problem);
    }
  });
}

}  // namespace vhr::cli
