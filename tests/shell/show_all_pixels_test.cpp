// Show All's kept picture against a fresh one, on QImage surfaces: after
// each kind of change, a step of the time slider leaves exactly the pixels,
// read-outs and view that a window which has never drawn, given the same
// state, draws; and it puts the kept picture back only when nothing the
// picture is drawn from has changed.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form_harness.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "shell/logic/form_copy.h"
#include "support/gui_application.h"

namespace vhr::test {
namespace {

[[maybe_unused]] const auto* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

constexpr char kEnter = 13;
const std::string kMapPath = kExeDir + "map128 - cinder flats.bmp";

// A QImage surface that counts the pictures put back on it.
class CountingCanvas : public QImageCanvas {
 public:
  using QImageCanvas::QImageCanvas;
  void Restore(const CanvasSnapshot& snapshot) override {
    ++restores;
    QImageCanvas::Restore(snapshot);
  }
  int restores = 0;
};

// A level map with a colour of its own at nearly every pixel, so a map
// drawn from the wrong bitmap, cache or place shows.
std::shared_ptr<const Bitmap> PatternMap(int seed) {
  QImage image(1000, 1000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgb((x + seed * 101) % 256, (y * 3) % 256, (x ^ y) % 256));
    }
  }
  return std::make_shared<QtBitmap>(image);
}

// Players 0 to 3 circling the world's origin at radii of `spread` world
// units apart (5000 units reach 600 pixels from the centre at the start-up
// zoom), one sample each per second for 20 seconds, on level 128. Player 3
// leaves after 15 seconds, so the markers of a window and of the log's last
// time differ in who they mark.
std::string MatchLog(double spread) {
  std::string log = LevelLine(128);
  for (int t = 1; t <= 20; ++t) {
    for (int pid = 0; pid < 4; ++pid) {
      if (pid == 3 && t > 15) continue;
      const double angle = t * 0.3 + pid * 1.5;
      const double radius = (pid + 1) * spread;
      log += SampleLines(
          std::to_string(t), pid, std::to_string(std::lround(radius * std::cos(angle))),
          std::to_string(-300 - 100 * pid), std::to_string(std::lround(radius * std::sin(angle))));
    }
  }
  return log;
}

// The window on QImage surfaces. Its form is made when asked, so that a
// window can be given a state before any handler is wired.
struct Window {
  Window() { services.bitmaps[kMapPath] = PatternMap(0); }
  void MakeForm() { form.emplace(mem.Controls(), services, state, kExeDir); }
  const QImage& Picture() const { return image1.Image(); }

  CountingCanvas image1{kImage1Width, kImage1Height};
  CountingCanvas image2{kImage2Size, kImage2Size};
  MemoryFormControls mem{image1, image2};
  FakeServices services;
  ProgramState state;
  std::optional<ReplayForm> form;
};

// The window after opening the match and ticking Show All.
std::unique_ptr<Window> ShowingAll() {
  auto w = std::make_unique<Window>();
  w->MakeForm();
  const TempLog log(MatchLog(5000));
  EXPECT_TRUE(w->form->OpenLog(log.Path()));
  w->mem.CheckBox2.SetChecked(true);
  return w;
}

// Every setting a redraw reads, as a clip's export copies them.
void CopyControls(MemoryFormControls& from, MemoryFormControls& to) {
  CopySettings(from.Controls(), to.Controls());
  to.Image1.Resize(from.Image1.Width(), from.Image1.Height());
}

// A window that has never drawn a Show All picture, in the state of from:
// its controls, the replay and tables, the view, and both surfaces.
std::unique_ptr<Window> FreshCopyOf(Window& from) {
  auto to = std::make_unique<Window>();
  CopyControls(from.mem, to->mem);
  const ReplayStore& replay = from.state.replay;
  for (size_t i = 0; i < replay.EventList.Count(); ++i) {
    to->state.replay.EventList.Append(replay.EventList[i]);
  }
  to->state.replay.PlayerNames = replay.PlayerNames;
  to->state.replay.LevelNo = replay.LevelNo;
  to->state.replay.MapIndex = replay.MapIndex;
  to->state.replay.EventLinePositions = replay.EventLinePositions;
  to->state.tables = from.state.tables;
  to->MakeForm();  // which centres the origin and clears the image
  to->state.view = from.state.view;
  // The pixels only: the copy counts its own restores.
  static_cast<QImageCanvas&>(to->image1) = from.image1;
  static_cast<QImageCanvas&>(to->image2) = from.image2;
  return to;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

// Everything a redraw leaves that the user sees or a later redraw reads.
void ExpectSameOutcome(const Window& kept, const Window& fresh) {
  EXPECT_EQ(DifferingPixels(kept.Picture(), fresh.Picture()), 0);
  for (auto label : {&MemoryFormControls::Label4, &MemoryFormControls::Label5,
                     &MemoryFormControls::Label16, &MemoryFormControls::LabelZoom}) {
    EXPECT_EQ((kept.mem.*label).Caption(), (fresh.mem.*label).Caption());
  }
  EXPECT_EQ(kept.state.view.Zoom, fresh.state.view.Zoom);
  EXPECT_EQ(kept.state.view.OriginX, fresh.state.view.OriginX);
  EXPECT_EQ(kept.state.view.OriginY, fresh.state.view.OriginY);
  EXPECT_EQ(kept.state.view.TimePos, fresh.state.view.TimePos);
  EXPECT_EQ(kept.state.view.PlayerScreen, fresh.state.view.PlayerScreen);
  EXPECT_EQ(kept.services.messages, fresh.services.messages);
}

using Action = std::function<void(Window&)>;

Action LockOn(const char* id) {
  return [id](Window& w) {
    w.mem.Edit7.SetText(id);
    w.mem.CheckBox3.SetChecked(true);
  };
}

Action Untick(MemoryCheckBox MemoryFormControls::*box) {
  return [box](Window& w) { (w.mem.*box).SetChecked(false); };
}

// Enter in a scale box redraws over the map cache made for the old scale.
Action NewScale(const char* scale) {
  return [scale](Window& w) {
    w.mem.Edit5.SetText(scale);
    w.mem.Edit6.SetText(scale);
    w.form->Edit3KeyPress(kEnter);
  };
}

struct ChangeCase {
  const char* name;
  Action setup;   // done before the picture that must not come back is kept
  Action change;  // done after it
  int restores;   // pictures put back from the change through the slider step
  bool shows;     // whether the change alters the picture
};

std::vector<ChangeCase> ChangeCases() {
  return {
      {"nothing: the slider alone", nullptr, [](Window&) {}, 1, false},
      {"the window length", nullptr, [](Window& w) { w.mem.TrackBar2.SetPosition(3); }, 2, false},
      {"zoom in", nullptr, [](Window& w) { w.form->SpeedButtonZoomInClick(); }, 1, true},
      {"pan", nullptr, [](Window& w) { w.form->Image1MouseUp(700, 500); }, 1, true},
      {"lock on a player marked off the centre", nullptr, LockOn("2"), 1, true},
      {"another locked id", LockOn("2"),
       [](Window& w) {
         w.mem.Edit7.SetText("1");
         w.form->Edit3KeyPress(kEnter);
       },
       1, true},
      // Its marker was never drawn: the origin moves by half the image at
      // every redraw.
      {"lock on an id never marked", nullptr, LockOn("9"), 0, true},
      // The origin keeps the shift of the lock.
      {"lock-on unticked", LockOn("2"), Untick(&MemoryFormControls::CheckBox3), 2, false},
      {"Lines / Points", nullptr, Untick(&MemoryFormControls::CheckBox1), 1, true},
      {"Names", nullptr, Untick(&MemoryFormControls::CheckBoxNames), 1, true},
      {"Map", nullptr, Untick(&MemoryFormControls::CheckBoxMap), 1, true},
      {"a map offset", nullptr,
       [](Window& w) {
         w.mem.Edit3.SetText("700");
         w.form->Edit3KeyPress(kEnter);
       },
       1, true},
      {"the map cache refreshed for a new scale", NewScale("17"),
       [](Window& w) { w.form->RescaleMap(); }, 0, true},
      {"another bitmap for the level, drawn magnified", NewScale("80"),
       [](Window& w) {
         w.state.tables.MapTable[static_cast<size_t>(w.state.replay.MapIndex)].bitmap =
             PatternMap(1);
       },
       0, true},
      {"the image control resized", nullptr, [](Window& w) { w.mem.Image1.Resize(1500, 1000); }, 0,
       true},
      {"a player named", nullptr,
       [](Window& w) {
         w.mem.Edit1.SetText("2");
         w.mem.Edit2.SetText("Zed");
         w.form->Edit2KeyPress(kEnter);
       },
       1, true},
      {"a new Open", nullptr,
       [](Window& w) {
         const TempLog log(MatchLog(4000));
         EXPECT_TRUE(w.form->OpenLog(log.Path()));
       },
       1, true},
      // The map drawn alone, as the background of a heatmap, draws over
      // the surface beyond a smaller control too.
      {"the map drawn alone", nullptr, [](Window& w) { w.form->DrawMapOnly(); }, 0, false},
      // What a redraw without Show All leaves beyond the control stays
      // under the next Show All picture.
      {"a redraw without Show All, on a control smaller than the surface",
       [](Window& w) {
         w.mem.Image1.Resize(1000, 700);
         w.mem.TrackBar1.SetPosition(w.mem.TrackBar1.Position() + 1);
       },
       [](Window& w) {
         w.mem.CheckBox2.SetChecked(false);
         w.mem.CheckBox2.SetChecked(true);
       },
       1, true},
  };
}

TEST(ShowAllPicture, IsWhatAFreshWindowDrawsAfterEveryKindOfChange) {
  for (const ChangeCase& c : ChangeCases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Window> w = ShowingAll();
    if (c.setup) c.setup(*w);
    const QImage before = w->Picture().copy();
    w->image1.restores = 0;
    c.change(*w);
    const std::unique_ptr<Window> fresh = FreshCopyOf(*w);
    const int step = w->mem.TrackBar1.Position() == 5 ? 6 : 5;
    w->mem.TrackBar1.SetPosition(step);
    fresh->mem.TrackBar1.SetPosition(step);
    EXPECT_EQ(fresh->image1.restores, 0) << "the fresh window draws";
    EXPECT_EQ(w->image1.restores, c.restores);
    ExpectSameOutcome(*w, *fresh);
    EXPECT_EQ(DifferingPixels(fresh->Picture(), before) != 0, c.shows);
  }
}

// A clip's export draws on a copy of the window's form, which keeps a Show
// All picture of its own. Whatever the window's picture came from, the copy
// shows the same one at each step, and keeps and puts back its own exactly
// when the window does.
TEST(ShowAllPicture, ACopyOfTheWindowShowsWhatTheWindowShows) {
  for (const ChangeCase& c : ChangeCases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Window> w = ShowingAll();
    if (c.setup) c.setup(*w);
    c.change(*w);
    w->mem.TrackBar1.SetPosition(w->mem.TrackBar1.Position() == 5 ? 6 : 5);
    CountingCanvas copy1{kImage1Width, kImage1Height};
    CountingCanvas copy2{kImage2Size, kImage2Size};
    FormCopy copy(w->mem.Controls(), w->state, kExeDir, copy1, copy2);
    const QRect shown(0, 0, w->mem.Image1.Width(), w->mem.Image1.Height());
    bool first = true;
    for (const int position : {9, 14, 2}) {
      SCOPED_TRACE(position);
      w->image1.restores = 0;
      copy1.restores = 0;
      w->mem.TrackBar1.SetPosition(position);
      copy.Controls().TrackBar1.SetPosition(position);
      EXPECT_EQ(DifferingPixels(copy1.Image().copy(shown), w->Picture().copy(shown)), 0);
      for (auto label : {&MemoryFormControls::Label4, &MemoryFormControls::Label5,
                         &MemoryFormControls::Label16, &MemoryFormControls::LabelZoom}) {
        EXPECT_EQ((copy.Controls().*label).Caption(), (w->mem.*label).Caption());
      }
      // The copy's first step draws its picture afresh.
      EXPECT_EQ(copy1.restores, first ? 0 : w->image1.restores);
      first = false;
    }
  }
}

}  // namespace
}  // namespace vhr::test
