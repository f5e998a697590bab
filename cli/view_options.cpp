#include "cli/view_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/convert.h"

namespace vhr::cli {
namespace {

// Far more than the zoom's bounds let through in either direction.
constexpr int kMaxClicks = 100000;
// Beyond any screen; a frame of this size already takes 1 GiB.
constexpr int kMaxViewSide = 16384;
constexpr char kEnter = 13;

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

std::string ViewHelp(std::string_view note) {
  const QSize design = HeadlessWindow::DesignView();
  std::string help = fmt::format(
      "Size of the image control, set after the Open (default {0}x{1}): zoom steps keep its "
      "centre, a click moves the clicked point to its centre, and the PNG is W x H pixels, the "
      "top left of the {0} x {1} picture with the window's grey beyond it",
      design.width(), design.height());
  if (!note.empty()) help += fmt::format(". {}", note);
  return help;
}

void AddMapOptions(CLI::App& command, ViewOptions& o) {
  command.add_flag("--no-map", o.noMap, "No map");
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

void SetCalibration(HeadlessWindow& w, const std::array<std::string, 4>& boxes) {
  MemoryFormControls& c = w.Controls();
  c.Edit3.SetText(boxes[0]);
  c.Edit4.SetText(boxes[1]);
  c.Edit5.SetText(boxes[2]);
  c.Edit6.SetText(boxes[3]);
  w.Form().Edit3KeyPress(kEnter);
}

}  // namespace

void AddViewSizeOption(CLI::App& command, ViewOptions& o, std::string_view note) {
  command
      .add_option_function<std::vector<int>>(
          "--view", [&o](const std::vector<int>& size) { o.view = QSize(size.at(0), size.at(1)); },
          ViewHelp(note))
      ->delimiter('x')
      ->expected(2)
      ->type_name("WxH")
      ->check(CLI::Range(1, kMaxViewSide));
}

void AddViewSettingOptions(CLI::App& command, ViewOptions& o) {
  AddMapOptions(command, o);
  AddNavigationOptions(command, o);
}

int OpenLogInWindow(const LogOptions& log, const CommandEnv& env,
                    std::unique_ptr<HeadlessWindow>& window) {
  auto opened = std::make_unique<HeadlessWindow>(env.err, MapDirectory(log, env));
  const int status = LoadLogForCommand(
      log, env, [&opened](ByteSource& source, uint64_t size, const MapFailureReport& reportMaps) {
        return opened->Form().LoadLog(source, size, reportMaps);
      });
  if (status == 0) window = std::move(opened);
  return status;
}

void ApplyViewSize(HeadlessWindow& w, const ViewOptions& o) {
  if (o.view) w.SetView(*o.view);
}

void ApplyViewSettings(HeadlessWindow& w, const ViewOptions& o) {
  if (o.noMap) w.Controls().CheckBoxMap.SetChecked(false);
  if (o.calibration) SetCalibration(w, *o.calibration);
  if (o.lock) {
    w.Controls().Edit7.SetText(*o.lock);
    w.Controls().CheckBox3.SetChecked(true);
  }
  for (int i = 0; i < o.zoomIn; ++i) w.Form().SpeedButtonZoomInClick();
  for (int i = 0; i < o.zoomOut; ++i) w.Form().SpeedButtonZoomOutClick();
  for (const auto& [x, y] : o.pans) w.Form().Image1MouseUp(x, y);
}

}  // namespace vhr::cli
