/*
 * Registers the view options on a command with CLI11, filling a ViewOptions that the command
 * applies later. The map boxes' texts are checked with the same conversions the boxes use
 * (StrToFloat, StrToInt), and sizes and click counts against fixed ranges, so a bad value fails
 * the parse with the box's own message. --pan and --view take their pairs through callbacks that
 * run as each occurrence is parsed.
 */
#include "cli/view_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/convert.h"
#include "shell/logic/window_design.h"

namespace vhr::cli {
namespace {

// Far more than the zoom's bounds let through in either direction.
constexpr int kMaxClicks = 100000;
// Beyond any screen; a frame of this size already takes 1 GiB.
constexpr int kMaxViewSide = 16384;
// Text the box accepts when it converts it, with the box's own message.
template <typename Convert>
CLI::Validator BoxText(const char* description, Convert convert) {
  // CLI11 takes an empty string as a pass and any other text as the error it shows; the text
  // itself is only tried, and is kept as given.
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

std::string ViewHelp(std::string_view note) {
  std::string help = fmt::format(
      "Size of the image control, set after the Open (default {0}x{1}): zoom steps keep its "
      "centre, a click moves the clicked point to its centre, and the PNG is W x H pixels, the "
      "top left of the {0} x {1} picture with the window's grey beyond it",
      design::kImage1Width, design::kImage1Height);
  if (!note.empty()) help += fmt::format(". {}", note);
  return help;
}

void AddMapOptions(CLI::App& command, ViewOptions& o) {
  command.add_flag("--no-map", o.noMap, "No map");
  // With ',' as the delimiter, "1,2,3,4" gives the four box texts, and BoxFloat checks each of
  // them on its own.
  command.add_option("--calibration", o.calibration, "The four map boxes, then Enter")
      ->delimiter(',')
      ->type_name("OX,OY,SX,SY")
      ->check(BoxFloat());
  command.add_option("--lock", o.lock, "Lock on the player with this id")
      ->type_name("ID")
      ->check(BoxInteger());
}

void AddNavigationOptions(CLI::App& command, ViewOptions& o) {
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
}

}  // namespace

void AddViewSizeOption(CLI::App& command, ViewOptions& o, std::string_view note) {
  command
      .add_option_function<std::vector<int>>(
          "--view",
          [&o](const std::vector<int>& size) {
            // With 'x' as the delimiter, "800x600" arrives as {800, 600}, each side already held
            // to 1..kMaxViewSide by the Range check.
            o.view = ViewSize{size.at(0), size.at(1)};
          },
          ViewHelp(note))
      ->delimiter('x')
      ->expected(2)
      ->type_name("WxH")
      ->check(CLI::Range(1, kMaxViewSide));
}

void AddViewSettingOptions(CLI::App& command, ViewOptions& o) {
  // Registered in the order the settings are applied, so the help lists them in that order too.
  AddMapOptions(command, o);
  AddNavigationOptions(command, o);
}

}  // namespace vhr::cli
