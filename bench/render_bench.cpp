// The cost of one redraw at the start, middle and end of a long match, on a
// canvas that draws nothing (the drawing logic alone) and on the QImage
// canvas (what the viewer pays), next to the floor every redraw pays:
// clearing the surface and copying the map; and redraws as the time slider
// steps. Also the walk from the list head the index replaces, one Show All
// redraw, building the index, the whole draw command as the window runs it,
// boxes and read-outs included, and a step of the window's time slider with
// and without Show All.
// The match is a log from the project's generator, loaded as the viewer
// loads it: 16 players for VHR_BENCH_SECONDS seconds (default 80000, about
// 1.1 million samples; bench/render_figures.sh renders the same log).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/view_state.h"
#include "logimport/game_log_loader.h"
#include "median_reporter.h"
#include "platform/convert.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "render/clear_image.h"
#include "render/map_layer.h"
#include "render/track_index.h"
#include "render/tracks_and_markers.h"
#include "shell/logic/form_copy.h"
#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"
#include "support/null_canvas.h"
#include "support/stub_load_sink.h"
#include "support/vector_event_log.h"
#include "tools/match_generator.h"

namespace vhr {
namespace {

constexpr int kPlayers = 16;
constexpr double kDefaultSeconds = 80000;
// Players join over the match's first minute; the start is where all 16
// are in.
constexpr int kAllJoinedSeconds = 60;
// The calibration of level 128, whose map the generator's matches use.
constexpr MapCalibration kCalibration{20, 20, 770, 770};

// The level's map as the viewer finds it beside the executable (the
// placeholder the build draws), else a drawn stand-in of like size.
std::shared_ptr<const Bitmap> MapBitmap() {
  static const std::shared_ptr<const Bitmap> map = [] {
    const QString path = QCoreApplication::applicationDirPath() + "/map128 - cinder flats.bmp";
    QImage image(path);
    if (image.isNull()) {
      image = QImage(900, 900, QImage::Format_RGB32);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 90));
      }
    }
    return std::make_shared<QtBitmap>(image);
  }();
  return map;
}

struct Match {
  ProgramState state;  // the loaded replay; its view serves the draw command's benchmark
  test::VectorEventLog log;
  int lastTime = 0;
};

Match& TheMatch() {
  static Match* match = [] {
    auto* m = new Match;
    const char* seconds = std::getenv("VHR_BENCH_SECONDS");
    tools::MatchOptions options;
    options.seed = 7;
    options.players = kPlayers;
    options.format = tools::LogFormat::kBlocks;
    options.seconds = seconds != nullptr ? std::strtod(seconds, nullptr) : kDefaultSeconds;
    std::string log;
    {
      std::ostringstream out;
      tools::GenerateMatch(options, out);
      log = std::move(out).str();
    }
    // The event log goes where the viewer's list box would hold it.
    test::StubLoadSink sink(MapBitmap(),
                            [m](const std::string& line) { m->log.items.push_back(line); });
    LoadGameLogFromBytes(log, m->state.replay, m->state.tables.MapTable, sink);
    m->lastTime = static_cast<int>(m->state.replay.EventList.Last().time);
    return m;
  }();
  return *match;
}

const ReplayStore& Replay() {
  return TheMatch().state.replay;
}

enum class CanvasKind { kNull, kQImage };
enum Position { kStart, kMiddle, kEnd };

std::unique_ptr<Canvas> MakeCanvas(CanvasKind kind, int width, int height) {
  if (kind == CanvasKind::kNull) return std::make_unique<test::NullCanvas>(width, height);
  return std::make_unique<QImageCanvas>(width, height);
}

// The drawing of one redraw at the window's start-up view with a level map,
// in the draw command's order, on plain values.
struct Viewer {
  explicit Viewer(CanvasKind kind)
      : surface(MakeCanvas(kind, kImage1Width, kImage1Height)),
        cache(MakeCanvas(kind, kImage2Size, kImage2Size)) {
    RefreshMapCache(*cache, view.Zoom, kCalibration.sx, kCalibration.sy, *MapBitmap());
  }

  // The clear step and the map copied from the cache.
  void LayFloor() {
    ClearImage(*surface, kImage1Width, kImage1Height);
    DrawMapLayer(*surface, *cache, view, kCalibration, *MapBitmap());
  }

  ReplayReadouts Redraw(TrackWalk walk) {
    LayFloor();
    zoomCaption = ZoomCaption(kCalibration.sx, view.Zoom);
    settings.timePos = static_cast<float>(view.TimePos);
    return DrawTracksAndMarkers(Replay(), index, TheMatch().log, settings, style, view, *surface,
                                walk);
  }

  std::unique_ptr<Canvas> surface;
  std::unique_ptr<Canvas> cache;
  ViewState view{.OriginX = 800, .OriginY = 600};
  TrackIndex index;
  TrackPassSettings settings{.lines = true, .showAll = false, .timePos = 0, .timeSpan = 10};
  MarkerStyle style{.names = true, .imageHeight = kImage1Height};
  std::string zoomCaption;
};

int TimeAt(Position position) {
  const int last = TheMatch().lastTime;
  switch (position) {
    case kStart:
      return kAllJoinedSeconds;
    case kMiddle:
      return last / 2;
    case kEnd:
      return last - 10;  // the window's 10 times end at the last sample
  }
  return 0;
}

std::string Shown(const std::optional<float>& time) {
  return time ? FloatToStr(*time) : "-";
}

void BM_Redraw(benchmark::State& state, CanvasKind kind, TrackWalk walk) {
  Viewer viewer(kind);
  viewer.view.TimePos = TimeAt(static_cast<Position>(state.range(0)));
  ReplayReadouts readouts = viewer.Redraw(walk);  // builds the index once per load
  for (auto _ : state) readouts = viewer.Redraw(walk);
  state.SetLabel("to " + Shown(readouts.windowEnd) + ", players " + readouts.players);
}

// The time slider stepping a second at a time from the middle of the
// match, and back to the middle after an hour.
class SliderSteps {
 public:
  int Next() {
    const int time = start_ + step_;
    step_ = (step_ + 1) % kSteps;
    return time;
  }

 private:
  static constexpr int kSteps = 3600;
  int start_ = TimeAt(kMiddle);
  int step_ = 0;
};

// Redraws as the time slider steps a second at a time from the middle of
// the match: the labels and event lines change as the match goes on, so the
// canvas meets new text as it does while the user scrubs, not only the text
// of the redraw before.
void BM_SliderSteps(benchmark::State& state) {
  Viewer viewer(CanvasKind::kQImage);
  SliderSteps slider;
  for (auto _ : state) {
    viewer.view.TimePos = slider.Next();
    viewer.Redraw(TrackWalk::kIndexed);
  }
}

void BM_ShowAll(benchmark::State& state, CanvasKind kind) {
  Viewer viewer(kind);
  viewer.settings.showAll = true;
  viewer.Redraw(TrackWalk::kIndexed);
  for (auto _ : state) viewer.Redraw(TrackWalk::kIndexed);
}

// The floor laid in full: the clear step and the map copied from the
// cache, the same calls the draw command makes, on a canvas made to forget
// the floor it laid last. Putting back a snapshot of itself does that and
// copies no pixels; it is timed too, as pausing the clock around it would
// cost the floor more (the pause's system calls cool the caches).
void BM_FullFloor(benchmark::State& state) {
  Viewer viewer(CanvasKind::kQImage);
  for (auto _ : state) {
    viewer.surface->Restore(*viewer.surface->Snapshot());
    viewer.LayFloor();
  }
}

// The floor as a redraw pays it while the time slider steps a second at a
// time from the middle of the match: the canvas lays the clear and the map
// again only where the redraw before drew its tracks, markers and labels.
void BM_FloorInRedraw(benchmark::State& state) {
  Viewer viewer(CanvasKind::kQImage);
  SliderSteps slider;
  for (auto _ : state) {
    state.PauseTiming();
    viewer.view.TimePos = slider.Next();
    viewer.Redraw(TrackWalk::kIndexed);
    state.ResumeTiming();
    viewer.LayFloor();
  }
}

// The window on in-memory controls over the loaded match, with the level's
// map and its calibration in the boxes and the map cache made, as after an
// Open.
struct FormRig {
  explicit FormRig(CanvasKind kind)
      : image1(MakeCanvas(kind, kImage1Width, kImage1Height)),
        image2(MakeCanvas(kind, kImage2Size, kImage2Size)),
        controls(std::make_unique<MemoryFormControls>(*image1, *image2)) {
    for (const std::string& line : TheMatch().log.items) controls->ListBox1.AddItem(line);
    TheMatch().state.view = ViewState{};
    form = std::make_unique<ReplayForm>(controls->Controls(), services, TheMatch().state, "");
    controls->Edit3.SetText("770");
    controls->Edit4.SetText("770");
    controls->Edit5.SetText("20");
    controls->Edit6.SetText("20");
    form->RescaleMap();
    controls->TrackBar1.SetMax(TheMatch().lastTime);
  }

  std::string Readouts() const {
    return "to " + controls->Label4.Caption() + ", players " + controls->Label16.Caption();
  }

  std::unique_ptr<Canvas> image1;
  std::unique_ptr<Canvas> image2;
  std::unique_ptr<MemoryFormControls> controls;
  SilentServices services;
  std::unique_ptr<ReplayForm> form;
};

// The draw command as the window runs it on in-memory controls: the time
// slider, the check boxes and the four map boxes read, the read-outs written.
void BM_ButtonDrawClick(benchmark::State& state, CanvasKind kind) {
  FormRig rig(kind);
  rig.controls->TrackBar1.SetPosition(TimeAt(static_cast<Position>(state.range(0))));
  for (auto _ : state) rig.form->ButtonDrawClick();
  state.SetLabel(rig.Readouts());
}

// A step of the time slider by one second in the middle of the match, as a
// drag makes it, through the window's handlers: the slider's change handler
// clears and redraws. With Show All ticked the picture does not depend on
// the slider.
void BM_WindowSliderStep(benchmark::State& state) {
  FormRig rig(CanvasKind::kQImage);
  const bool showAll = state.range(0) != 0;
  const int middle = TimeAt(kMiddle);
  rig.controls->TrackBar1.SetPosition(middle);
  rig.controls->CheckBox2.SetChecked(showAll);
  int step = 0;
  for (auto _ : state) rig.controls->TrackBar1.SetPosition(middle + (++step % 2));
  state.SetLabel(rig.Readouts());
}

void BM_BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    TrackIndex index;
    index.Update(Replay().EventList);
    benchmark::DoNotOptimize(index.Size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Replay().EventList.Count()));
}

BENCHMARK_CAPTURE(BM_Redraw, NullCanvas, CanvasKind::kNull, TrackWalk::kIndexed)
    ->ArgName("start0_mid1_end2")
    ->DenseRange(kStart, kEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, QImage, CanvasKind::kQImage, TrackWalk::kIndexed)
    ->ArgName("start0_mid1_end2")
    ->DenseRange(kStart, kEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, NullCanvasWalkFromHead, CanvasKind::kNull, TrackWalk::kFromHead)
    ->ArgName("start0_mid1_end2")
    ->DenseRange(kStart, kEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorInRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowAll, NullCanvas, CanvasKind::kNull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowAll, QImage, CanvasKind::kQImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSliderStep)->ArgName("showAll")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonDrawClick, NullCanvas, CanvasKind::kNull)
    ->ArgName("start0_mid1_end2")
    ->DenseRange(kStart, kEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonDrawClick, QImage, CanvasKind::kQImage)
    ->ArgName("start0_mid1_end2")
    ->DenseRange(kStart, kEnd)
    ->Unit(benchmark::kMicrosecond);

// After the usual table, the redraws on the QImage canvas against the
// goals: the end no dearer than 1.2 times the start, no redraw dearer than 3
// times the floor, and a slider step with Show All ticked about as dear as
// an ordinary one. Medians when the runs are repeated; CPU time,
// the steadier on a shared machine, and wall time.
class GoalReporter : public bench::MedianReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintRedrawGoals();
    PrintSliderStepGoal();
  }

 private:
  void PrintRedrawGoals() {
    const char* prefix = "BM_Redraw/QImage/start0_mid1_end2:";
    const bench::Times floor = TimesOf("BM_FullFloor/");
    const bench::Times floorInRedraw = TimesOf("BM_FloorInRedraw/");
    const bench::Times start = TimesOf(std::string(prefix) + "0");
    const bench::Times middle = TimesOf(std::string(prefix) + "1");
    const bench::Times end = TimesOf(std::string(prefix) + "2");
    if (floor.cpu <= 0 || start.cpu <= 0 || middle.cpu <= 0 || end.cpu <= 0) return;
    std::printf(
        "samples %zu; redraw on QImage, us cpu (wall): start %.0f (%.0f), middle %.0f "
        "(%.0f), end %.0f (%.0f); floor %.0f (%.0f)\n",
        Replay().EventList.Count(), start.cpu, start.wall, middle.cpu, middle.wall, end.cpu,
        end.wall, floor.cpu, floor.wall);
    std::printf("end / start: %.2f cpu, %.2f wall (goal <= 1.2)\n", end.cpu / start.cpu,
                end.wall / start.wall);
    const double worstCpu = std::max({start.cpu, middle.cpu, end.cpu});
    const double worstWall = std::max({start.wall, middle.wall, end.wall});
    std::printf("dearest redraw / floor: %.2f cpu, %.2f wall (goal <= 3)\n", worstCpu / floor.cpu,
                worstWall / floor.wall);
    if (floorInRedraw.cpu > 0) {
      std::printf("floor in a redraw / full floor: %.2f cpu, %.2f wall (%.0f us cpu, %.0f wall)\n",
                  floorInRedraw.cpu / floor.cpu, floorInRedraw.wall / floor.wall, floorInRedraw.cpu,
                  floorInRedraw.wall);
    }
  }

  // Show All against an ordinary redraw, each as a slider step.
  void PrintSliderStepGoal() {
    const bench::Times plain = TimesOf("BM_WindowSliderStep/showAll:0");
    const bench::Times showAll = TimesOf("BM_WindowSliderStep/showAll:1");
    if (plain.cpu <= 0 || showAll.cpu <= 0) return;
    std::printf(
        "samples %zu; slider step, us cpu (wall): ordinary %.0f (%.0f), Show All %.0f (%.0f)\n",
        Replay().EventList.Count(), plain.cpu, plain.wall, showAll.cpu, showAll.wall);
    std::printf("Show All / ordinary: %.2f cpu, %.2f wall (goal: about 1)\n",
                showAll.cpu / plain.cpu, showAll.wall / plain.wall);
  }
};

}  // namespace
}  // namespace vhr

int main(int argc, char** argv) {
  // Text needs a QGuiApplication for its font; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return vhr::bench::RunWith<vhr::GoalReporter>(argc, argv);
}
