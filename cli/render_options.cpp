#include "cli/render_options.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "cli/frame_output.h"
#include "cli/headless_window.h"
#include "platform/convert.h"

namespace vhr::cli {
namespace {

// Far more than the zoom's bounds let through in either direction.
constexpr int kMaxClicks = 100000;
// Beyond any screen; a frame of this size already takes 1 GiB.
constexpr int kMaxViewSide = 16384;

// Text the box accepts when it converts it, with the box's own message.
template <typename Convert>
CLI::Validator BoxText(const char* description, Convert convert) {
  return CLI::Validator(
      [convert](std::string& text) {
        try {
          convert(text);
          return std::string();
        } catch (const EConvertError& e) {
          return std::string(e.what());
        }
      },
      description);
}

CLI::Validator BoxFloat() {
  return BoxText("NUMBER", [](const std::string& text) { StrToFloat(text); });
}

CLI::Validator BoxInteger() {
  return BoxText("INTEGER", [](const std::string& text) { StrToInt(text); });
}

std::string ViewHelp() {
  const QSize design = HeadlessWindow::DesignView();
  return fmt::format(
      "Size of the image control, set after the Open (default {0}x{1}): zoom steps keep its "
      "centre, a click moves the clicked point to its centre, and the PNG is W x H pixels, the "
      "top left of the {0} x {1} picture with the window's grey beyond it",
      design.width(), design.height());
}

void AddViewOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("-o,--output", o.output, "The PNG to write; with --until a printf pattern")
      ->required()
      ->type_name("OUT");
  command
      .add_option_function<std::vector<int>>(
          "--view", [&o](const std::vector<int>& size) { o.view = QSize(size.at(0), size.at(1)); },
          ViewHelp())
      ->delimiter('x')
      ->expected(2)
      ->type_name("WxH")
      ->check(CLI::Range(1, kMaxViewSide));
  command.add_option("--span", o.span, "Window length: the Display (secs) slider")->type_name("N");
  command.add_flag("--points", o.points, "Points instead of lines");
  command.add_flag("--show-all", o.showAll, "Show All");
  command.add_flag("--no-names", o.noNames, "No player labels");
  command.add_flag("--no-map", o.noMap, "No map");
  command.add_option("--calibration", o.calibration, "The four map boxes, then Enter")
      ->delimiter(',')
      ->type_name("OX,OY,SX,SY")
      ->check(BoxFloat());
  command.add_option("--lock", o.lock, "Lock on the player with this id")
      ->type_name("ID")
      ->check(BoxInteger());
}

void AddNavigationOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("--zoom-in", o.zoomIn, "Clicks on the zoom-in button")
      ->type_name("K")
      ->check(CLI::Range(0, kMaxClicks));
  command.add_option("--zoom-out", o.zoomOut, "Clicks on the zoom-out button")
      ->type_name("K")
      ->check(CLI::Range(0, kMaxClicks));
  // Each occurrence is one click, so X,Y,Z is an error rather than the
  // start of a second click.
  command
      .add_option_function<std::vector<int>>(
          "--pan", [&o](const std::vector<int>& at) { o.pans.emplace_back(at.at(0), at.at(1)); },
          "A click on the image at X,Y (repeatable)")
      ->delimiter(',')
      ->expected(2)
      ->type_name("X,Y")
      ->trigger_on_parse()
      ->allow_extra_args(false);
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
  AddViewOptions(command, options);
  AddNavigationOptions(command, options);
  // Checked once every option is known, before the log is read.
  command.callback([&options] {
    if (!options.until) return;
    if (const std::string problem = FramePatternProblem(options.output); !problem.empty()) {
      throw CLI::ValidationError("--output", problem);
    }
  });
}

}  // namespace vhr::cli
