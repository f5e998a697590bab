// vhreplay-cli render LOG -o OUT.png: the picture the viewer would show,
// drawn headless by the viewer's own handlers on in-memory controls over Qt
// raster surfaces.
#include <fmt/printf.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/log_loading.h"
#include "cli/text_output.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"

namespace vhr::cli {
namespace {

constexpr char kEnter = 13;
// Far more than the zoom's bounds let through in either direction.
constexpr int kMaxClicks = 100000;

struct RenderOptions {
  LogOptions log;
  std::string output;
  std::string view = "1600x1200";
  std::optional<int> span;
  bool points = false;
  bool showAll = false;
  bool noNames = false;
  bool noMap = false;
  std::string calibration;  // "OX,OY,SX,SY", the four map boxes' texts
  std::optional<std::string> lock;
  int zoomIn = 0;
  int zoomOut = 0;
  std::vector<std::string> pans;  // "X,Y" each
  std::optional<int> time;
  std::optional<int> until;
  int step = 1;
  bool readouts = false;
};

// ---- option texts ---------------------------------------------------------

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

struct IntPair {
  int first = 0;
  int second = 0;
};

std::optional<IntPair> ParseIntPair(const std::string& text, char separator) {
  const std::vector<std::string> parts = Split(text, separator);
  if (parts.size() != 2) return std::nullopt;
  const auto first = ParseInt(parts[0]);
  const auto second = ParseInt(parts[1]);
  if (!first || !second) return std::nullopt;
  return IntPair{*first, *second};
}

std::optional<IntPair> ParseViewSize(const std::string& text) {
  const auto size = ParseIntPair(text, 'x');
  if (!size || size->first < 1 || size->second < 1) return std::nullopt;
  return size;
}

CLI::Validator ViewSizeCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return ParseViewSize(text) ? std::string() : "expected WxH with positive integers";
      },
      "");
}

CLI::Validator PointCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return ParseIntPair(text, ',') ? std::string() : "expected X,Y with integers";
      },
      "");
}

CLI::Validator CalibrationCheck() {
  return CLI::Validator(
      [](std::string& text) {
        return Split(text, ',').size() == 4 ? std::string() : "expected OX,OY,SX,SY";
      },
      "");
}

// A frame pattern holds exactly one integer conversion (flags and a width
// allowed); any other % is written %%.
bool IsFramePattern(const std::string& pattern) {
  const std::string_view flags = "-+ 0#";
  int conversions = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (++i < pattern.size() && pattern[i] == '%') continue;
    while (i < pattern.size() && flags.find(pattern[i]) != std::string_view::npos) ++i;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') ++i;
    if (i == pattern.size() || std::string_view("diu").find(pattern[i]) == std::string_view::npos) {
      return false;
    }
    ++conversions;
  }
  return conversions == 1;
}

// ---- the headless window ----------------------------------------------------

// Qt's own notes (a missing runtime directory, font fallbacks) would add
// lines to a tool whose every error is one line; only real failures pass.
QtMessageHandler qtHandler = nullptr;

void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr) {
    qtHandler(type, context, message);
  }
}

// Text drawing needs a GUI application; the offscreen platform needs no
// display. It lives until the process ends, as the viewer's does.
void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(KeepQtQuiet);
  static int argc = 1;
  static char name[] = "vhreplay-cli";
  static char* argv[] = {name, nullptr};
  static auto* application = new QGuiApplication(argc, argv);
  (void)application;
}

// The window's dialogs and message boxes, for a run without a user: messages
// become notes on the error stream, and no dialog is ever confirmed.
class HeadlessServices : public FormServices {
 public:
  explicit HeadlessServices(std::ostream& err) : err_(err) {}

  bool ExecuteOpenDialog(std::string& /*fileName*/) override { return false; }
  bool ExecuteColorDialog(Color& /*colour*/) override { return false; }
  void ShowMessage(const std::string& text) override {
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    err_ << kProgramName << ": " << line << '\n';
  }
  void SetFormEnabled(bool /*enabled*/) override {}
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& path, std::string& error) override {
    return LoadBitmapFile(path, error);
  }

 private:
  std::ostream& err_;
};

struct HeadlessWindow {
  HeadlessWindow(std::ostream& err, const std::string& mapDir)
      : services(err), form(controls.Controls(), services, state, mapDir) {}

  QImageCanvas image1{kImage1Width, kImage1Height};
  QImageCanvas image2{kImage2Size, kImage2Size};
  MemoryFormControls controls{image1, image2};
  HeadlessServices services;
  ProgramState state;
  ReplayForm form;
};

std::string WithSeparator(std::string dir) {
  if (dir.empty()) return "./";
  if (dir.back() != '/') dir += '/';
  return dir;
}

// ---- the user's actions, in the documented order ----------------------------

void SetCalibration(HeadlessWindow& w, const std::string& calibration) {
  const std::vector<std::string> boxes = Split(calibration, ',');
  w.controls.Edit3.SetText(boxes[0]);
  w.controls.Edit4.SetText(boxes[1]);
  w.controls.Edit5.SetText(boxes[2]);
  w.controls.Edit6.SetText(boxes[3]);
  w.form.Edit3KeyPress(kEnter);
}

void SetDisplayOptions(HeadlessWindow& w, const RenderOptions& o) {
  MemoryFormControls& c = w.controls;
  if (o.span) c.TrackBar2.SetPosition(*o.span);
  if (o.points) c.CheckBox1.SetChecked(false);
  if (o.showAll) c.CheckBox2.SetChecked(true);
  if (o.noNames) c.CheckBoxNames.SetChecked(false);
  if (o.noMap) c.CheckBoxMap.SetChecked(false);
}

void PerformActions(HeadlessWindow& w, const RenderOptions& o) {
  const IntPair view = *ParseViewSize(o.view);
  w.controls.Image1.Resize(view.first, view.second);
  w.form.FormResize();
  SetDisplayOptions(w, o);
  if (!o.calibration.empty()) SetCalibration(w, o.calibration);
  if (o.lock) {
    w.controls.Edit7.SetText(*o.lock);
    w.controls.CheckBox3.SetChecked(true);
  }
  for (int i = 0; i < o.zoomIn; ++i) w.form.SpeedButtonZoomInClick();
  for (int i = 0; i < o.zoomOut; ++i) w.form.SpeedButtonZoomOutClick();
  for (const std::string& pan : o.pans) {
    const IntPair at = *ParseIntPair(pan, ',');
    w.form.Image1MouseUp(at.first, at.second);
  }
  if (o.time) w.controls.TrackBar1.SetPosition(*o.time);
}

// ---- output -----------------------------------------------------------------

void SavePng(const QImageCanvas& surface, const std::string& path) {
  if (!surface.Image().save(QString::fromStdString(path), "PNG")) {
    throw std::runtime_error("could not write \"" + path + "\"");
  }
}

// Steps the time slider on to the target, clamped into its range as the
// slider clamps, writing the frame at the start and after every step.
void WriteFrames(HeadlessWindow& w, const RenderOptions& o) {
  TrackBar& slider = w.controls.TrackBar1;
  const int target = std::clamp(*o.until, slider.Min(), slider.Max());
  int frame = 0;
  SavePng(w.image1, fmt::sprintf(o.output, frame++));
  while (slider.Position() != target) {
    const int64_t position = slider.Position();
    const int64_t next = position < target ? std::min<int64_t>(position + o.step, target)
                                           : std::max<int64_t>(position - o.step, target);
    slider.SetPosition(static_cast<int>(next));
    SavePng(w.image1, fmt::sprintf(o.output, frame++));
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
  if (o.until && !IsFramePattern(o.output)) {
    throw std::invalid_argument("with --until, -o must hold one integer conversion such as %05d");
  }
  EnsureGuiApplication();
  auto window = std::make_unique<HeadlessWindow>(
      env.err, WithSeparator(o.log.mapDir.empty() ? env.exeDir : o.log.mapDir));
  if (!window->form.OpenLog(o.log.logPath)) return 1;
  PerformActions(*window, o);
  if (o.until) {
    WriteFrames(*window, o);
  } else {
    SavePng(window->image1, o.output);
  }
  if (o.readouts) env.out << ReadoutsJson(window->controls);
  return 0;
}

void AddViewOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("-o,--output", o.output, "The PNG to write; with --until a printf pattern")
      ->required()
      ->type_name("OUT");
  command.add_option("--view", o.view, "Size of the image control (default 1600x1200)")
      ->type_name("WxH")
      ->check(ViewSizeCheck());
  command.add_option("--span", o.span, "Window length: the Display (secs) slider")->type_name("N");
  command.add_flag("--points", o.points, "Points instead of lines");
  command.add_flag("--show-all", o.showAll, "Show All");
  command.add_flag("--no-names", o.noNames, "No player labels");
  command.add_flag("--no-map", o.noMap, "No map");
  command.add_option("--calibration", o.calibration, "The four map boxes, then Enter")
      ->type_name("OX,OY,SX,SY")
      ->check(CalibrationCheck());
  command.add_option("--lock", o.lock, "Lock on the player with this id")->type_name("ID");
}

void AddNavigationOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("--zoom-in", o.zoomIn, "Clicks on the zoom-in button")
      ->type_name("K")
      ->check(CLI::Range(0, kMaxClicks));
  command.add_option("--zoom-out", o.zoomOut, "Clicks on the zoom-out button")
      ->type_name("K")
      ->check(CLI::Range(0, kMaxClicks));
  command.add_option("--pan", o.pans, "A click on the image at X,Y (repeatable)")
      ->type_name("X,Y")
      ->check(PointCheck())
      ->allow_extra_args(false);
  command.add_option("--time", o.time, "Moves the time slider to T")->type_name("T");
  auto* until = command
                    .add_option("--until", o.until,
                                "Then steps the slider on to T2, one "
                                "frame per position")
                    ->type_name("T2");
  command.add_option("--step", o.step, "Slider step of --until (default 1)")
      ->type_name("S")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->needs(until);
  command.add_flag("--readouts", o.readouts,
                   "Print the read-outs after the last step as one JSON object");
}

}  // namespace

CommandRun SetUpRenderCommand(CLI::App& command) {
  auto options = std::make_shared<RenderOptions>();
  AddLogOptions(command, options->log);
  AddViewOptions(command, *options);
  AddNavigationOptions(command, *options);
  command.footer(
      "Opens LOG as the viewer does, then applies the options in "
      "the order listed. "
      "--readouts keys: from, to, players, zoom, total, display.");
  return [options](const CommandEnv& env) { return RunRender(*options, env); };
}

}  // namespace vhr::cli
