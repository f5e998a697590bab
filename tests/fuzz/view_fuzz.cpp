// The viewer on arbitrary logs and arbitrary use: the input's tail is a
// script of user actions (the time slider, the window length, the check
// boxes, zoom steps, clicks on the image, the lock-on id, the map boxes,
// player names, the view's size, opening the log again), the rest is the
// log the script runs on. The window's own handlers run on in-memory
// controls, drawing on a canvas that ignores every call or on small raster
// surfaces that clip everything. Text that is not a number ends a handler
// with EConvertError, as the window expects; anything else escaping a
// handler is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/convert.h"
#include "platform/qt/qimage_canvas.h"
#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"
#include "shell/logic/zoom_range.h"

namespace vhr::fuzz {
namespace {

// Carriage return, passed as the Enter key to the edit boxes' key-press handlers; MapBoxAction
// sends 'a' instead when it does not press Enter.
constexpr char kEnter = 13;
// Bounds the number of handler calls that one input can make.
constexpr int kMaxActions = 32;
constexpr int kMaxZoomClicks = 200;  // more than the zoom's bounds let through
// Raster surfaces small enough to clear for every redraw; the image control
// may still claim any size.
constexpr int kRasterWidth = 96;
constexpr int kRasterHeight = 72;

// kMissing makes LoadBitmap fail with an error text, kSizeOnly gives a bitmap with dimensions and
// no pixels, and kPixels gives a small image with real pixels.
enum class MapMode { kMissing, kSizeOnly, kPixels };

// width and height are used only by kSizeOnly and kPixels; ChooseMap still reads them for
// kMissing, so the input is consumed the same way in every mode.
struct MapChoice {
  MapMode mode = MapMode::kMissing;
  int width = 1;
  int height = 1;
};

// Answers the form's dialogs without a user: the open dialog always picks the in-memory log, the
// colour dialog gives colourAnswer or cancels when it is empty, and messages and enabling are
// ignored.
class FuzzServices : public FormServices {
 public:
  FuzzServices(std::string logPath, const MapChoice& map)
      : logPath_(std::move(logPath)), map_(map) {}

  bool ExecuteOpenDialog(std::string& fileName) override {
    fileName = logPath_;
    return true;
  }
  bool ExecuteColorDialog(Color& colour) override {
    if (!colourAnswer) return false;
    colour = *colourAnswer;
    return true;
  }
  void ShowMessage(const std::string& /*text*/) override {}
  void SetFormEnabled(bool /*enabled*/) override {}
  // Every map path gets the same chosen bitmap; kMissing returns null with the text a missing file
  // would give.
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& /*path*/,
                                           std::string& error) override {
    switch (map_.mode) {
      case MapMode::kSizeOnly:
        return std::make_shared<SizeOnlyBitmap>(map_.width, map_.height);
      case MapMode::kPixels:
        return PixelBitmap(map_.width, map_.height);
      case MapMode::kMissing:
        break;
    }
    error = "No such file or directory";
    return nullptr;
  }

  std::optional<Color> colourAnswer;

 private:
  std::string logPath_;
  MapChoice map_;
};

// image1 and image2 are declared before controls, which is built from them, and form is built last
// from the controls, services and state; being declared last, form is also destroyed first.
struct Window {
  Window(bool raster, const std::string& logPath, const MapChoice& map) : services(logPath, map) {
    if (raster) {
      image1 = std::make_unique<QImageCanvas>(kRasterWidth, kRasterHeight);
      // The second surface is kRasterWidth square.
      image2 = std::make_unique<QImageCanvas>(kRasterWidth, kRasterWidth);
    } else {
      // A canvas that ignores every call costs nothing at full size, so these take the real image
      // sizes.
      image1 = std::make_unique<NullCanvas>(kImage1Width, kImage1Height);
      image2 = std::make_unique<NullCanvas>(kImage2Size, kImage2Size);
    }
    controls = std::make_unique<MemoryFormControls>(*image1, *image2);
    // LoadBitmap ignores the path, so the map directory passed here only shapes the path the form
    // asks for.
    form = std::make_unique<ReplayForm>(controls->Controls(), services, state, "/maps/");
  }

  std::unique_ptr<Canvas> image1;
  std::unique_ptr<Canvas> image2;
  std::unique_ptr<MemoryFormControls> controls;
  FuzzServices services;
  ProgramState state;
  std::unique_ptr<ReplayForm> form;
};

// Texts a user might leave in a box: numbers of every form the conversions
// accept, numbers beyond float's range, and text that is not a number.
const std::array<const char*, 34> kBoxTexts = {"0",
                                               "-240",
                                               "-190.0",
                                               "80",
                                               "1",
                                               "-1",
                                               "15",
                                               "16",
                                               "0.001",
                                               "1e-45",
                                               "1e38",
                                               "1e39",
                                               "-1e39",
                                               "3.4028235e38",
                                               "1e308",
                                               "1e4932",
                                               "1e-4950",
                                               "nan",
                                               "NAN",
                                               "inf",
                                               "-INF",
                                               "",
                                               " ",
                                               "abc",
                                               "1,5",
                                               "$7FFFFFFF",
                                               "0x80000000",
                                               "-2147483648",
                                               "2147483647",
                                               "2147483648",
                                               "99999999999999999999",
                                               " 12 ",
                                               "-0",
                                               "1e"};

// Half the time a fixed text from kBoxTexts; otherwise up to 12 characters drawn from digits,
// signs, exponent letters, '$', 'x', hex letters, the letters of nan and inf, blank and tab.
std::string BoxText(FuzzedDataProvider& in) {
  if (in.ConsumeBool())
    return kBoxTexts[in.ConsumeIntegralInRange<size_t>(0, kBoxTexts.size() - 1)];
  static constexpr std::string_view kAlphabet = "0123456789.-+eE $xXaAfFnNiI\t";
  std::string text(in.ConsumeIntegralInRange<size_t>(0, 12), ' ');
  for (char& c : text) c = kAlphabet[in.ConsumeIntegralInRange<size_t>(0, kAlphabet.size() - 1)];
  return text;
}

// Near the image, or anywhere in the int range.
int Coordinate(FuzzedDataProvider& in) {
  // -100 to 2000 lands on or near the image; the other half may be any int.
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange(-100, 2000);
  return in.ConsumeIntegral<int>();
}

using Action = std::function<void(Window&)>;

// which indexes the five boxes in the order listed in the lambda.
Action CheckBoxAction(FuzzedDataProvider& in) {
  const int which = in.ConsumeIntegralInRange(0, 4);
  const bool checked = in.ConsumeBool();
  return [which, checked](Window& w) {
    MemoryCheckBox* boxes[] = {&w.controls->CheckBox1, &w.controls->CheckBox2,
                               &w.controls->CheckBox3, &w.controls->CheckBoxNames,
                               &w.controls->CheckBoxMap};
    boxes[which]->SetChecked(checked);
  };
}

// Fills one of the boxes Edit3 to Edit6 and then sends the key to Edit3's handler, whichever box
// was filled.
Action MapBoxAction(FuzzedDataProvider& in) {
  const int which = in.ConsumeIntegralInRange(0, 3);
  std::string text = BoxText(in);
  const char key = in.ConsumeBool() ? kEnter : 'a';
  return [which, text, key](Window& w) {
    MemoryEditBox* boxes[] = {&w.controls->Edit3, &w.controls->Edit4, &w.controls->Edit5,
                              &w.controls->Edit6};
    boxes[which]->SetText(text);
    w.form->Edit3KeyPress(key);
  };
}

// Ids from -2 to 17 cover the 16 player slots and two values past each end. CheckBox3 is set
// before Enter is pressed in Edit3.
Action LockOnAction(FuzzedDataProvider& in) {
  std::string id =
      in.ConsumeBool() ? std::to_string(in.ConsumeIntegralInRange(-2, 17)) : BoxText(in);
  return [id](Window& w) {
    w.controls->Edit7.SetText(id);
    w.controls->CheckBox3.SetChecked(true);
    w.form->Edit3KeyPress(kEnter);
  };
}

// The id goes into Edit1 with Enter, then a name of 0 to 40 arbitrary bytes into Edit2 with Enter.
// colourAnswer is set before Edit2's handler runs, so any colour dialog it opens gets this answer;
// the colour is masked to 24 bits, and no colour makes the dialog cancel.
Action NameAction(FuzzedDataProvider& in) {
  std::string id =
      in.ConsumeBool() ? std::to_string(in.ConsumeIntegralInRange(-2, 17)) : BoxText(in);
  std::string name(in.ConsumeIntegralInRange<size_t>(0, 40), ' ');
  for (char& c : name) c = in.ConsumeIntegral<char>();
  std::optional<Color> colour;
  if (in.ConsumeBool()) colour = in.ConsumeIntegral<uint32_t>() & 0xFFFFFF;
  return [id, name, colour](Window& w) {
    w.controls->Edit1.SetText(id);
    w.form->Edit1KeyPress(kEnter);
    w.controls->Edit2.SetText(name);
    w.services.colourAnswer = colour;
    w.form->Edit2KeyPress(kEnter);
  };
}

// Up to kMaxZoomClicks clicks, all in one direction, so a run can press against either bound of
// the zoom.
Action ZoomAction(FuzzedDataProvider& in) {
  const bool zoomIn = in.ConsumeBool();
  const int clicks = in.ConsumeIntegralInRange(1, kMaxZoomClicks);
  return [zoomIn, clicks](Window& w) {
    for (int i = 0; i < clicks; ++i) {
      if (zoomIn) {
        w.form->SpeedButtonZoomInClick();
      } else {
        w.form->SpeedButtonZoomOutClick();
      }
    }
  };
}

// Half the time sizes up to 2000, otherwise any non-negative int; FormResize runs after the image
// control takes the new size.
Action ResizeAction(FuzzedDataProvider& in) {
  const bool small = in.ConsumeBool();
  const int width = small ? in.ConsumeIntegralInRange(0, 2000)
                          : in.ConsumeIntegralInRange(0, std::numeric_limits<int>::max());
  const int height = small ? in.ConsumeIntegralInRange(0, 2000)
                           : in.ConsumeIntegralInRange(0, std::numeric_limits<int>::max());
  return [width, height](Window& w) {
    w.controls->Image1.Resize(width, height);
    w.form->FormResize();
  };
}

// Eleven kinds of action, numbered 0 to 10; the default case is 10, the draw button.
Action NextAction(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 10)) {
    case 0: {
      const int position =
          in.ConsumeBool() ? in.ConsumeIntegralInRange(-10, 4000) : in.ConsumeIntegral<int>();
      return [position](Window& w) { w.controls->TrackBar1.SetPosition(position); };
    }
    case 1: {
      // -5 to 70 also reaches past both ends of the window-length slider's usual values.
      const int span = in.ConsumeIntegralInRange(-5, 70);
      return [span](Window& w) { w.controls->TrackBar2.SetPosition(span); };
    }
    case 2:
      return CheckBoxAction(in);
    case 3:
      return ZoomAction(in);
    case 4: {
      const int x = Coordinate(in);
      const int y = Coordinate(in);
      return [x, y](Window& w) { w.form->Image1MouseUp(x, y); };
    }
    case 5:
      return MapBoxAction(in);
    case 6:
      return LockOnAction(in);
    case 7:
      return NameAction(in);
    case 8:
      return ResizeAction(in);
    case 9:
      // Opens the log again through the open dialog, which always returns the same in-memory file.
      return [](Window& w) { w.form->File1Click(); };
    default:
      return [](Window& w) { w.form->ButtonDrawClick(); };
  }
}

// Pixel maps stay at 48 by 48 or below so filling their pixels stays cheap; size-only maps may
// claim up to 20000 by 20000.
MapChoice ChooseMap(FuzzedDataProvider& in) {
  MapChoice map;
  map.mode = static_cast<MapMode>(in.ConsumeIntegralInRange(0, 2));
  const int largest = map.mode == MapMode::kPixels ? 48 : 20000;
  map.width = in.ConsumeIntegralInRange(1, largest);
  map.height = in.ConsumeIntegralInRange(1, largest);
  return map;
}

// The zoom stays finite and inside the buttons' bounds whatever is clicked.
void CheckZoom(const ViewState& view) {
  if (!ZoomInRange(view.Zoom)) std::abort();
}

// The log is opened first, as a user would open it. A conversion error ends only the current
// handler, so the script goes on, and the zoom is checked after every action, failed ones
// included.
void Run(Window& w, const std::vector<Action>& actions) {
  try {
    w.form->File1Click();
  } catch (const EConvertError&) {
  }
  for (const Action& action : actions) {
    try {
      action(w);
    } catch (const EConvertError&) {
    }
    CheckZoom(w.state.view);
  }
}

}  // namespace
}  // namespace vhr::fuzz

// Runs once before any input; the application is static so it lives as long as the process.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // Text on the raster surfaces needs a GUI application; offscreen needs no
  // display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps argc and argv for its whole lifetime, so they must be static too.
  static int argc = 1;
  static char name[] = "vhr_fuzz_view";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  return 0;
}

// Only the raster flag, the map choice and the actions are read by FuzzedDataProvider's typed
// calls; whatever bytes remain after them become the log.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vhr::fuzz;
  // One memfd for the whole process, rewritten for each input.
  static MemoryLogFile log;
  FuzzedDataProvider in(data, size);
  const bool raster = in.ConsumeBool();
  const MapChoice map = ChooseMap(in);
  std::vector<Action> actions;
  const int count = in.ConsumeIntegralInRange(0, kMaxActions);
  // Stops early when the input runs out, so a short input gets fewer actions than it asked for.
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) actions.push_back(NextAction(in));
  log.Write(in.ConsumeRemainingBytesAsString());
  // A fresh window and program state for each input, so nothing but the file is carried from one
  // input to the next.
  Window window(raster, log.Path(), map);
  Run(window, actions);
  return 0;
}
