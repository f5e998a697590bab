// The cost of one redraw at the start, middle and end of a long match, on a
// canvas that draws nothing (the drawing logic alone) and on the QImage
// canvas (what the viewer pays), next to the floor every redraw pays:
// clearing the surface and copying the map. Also the walk from the list
// head the index replaces, one Show All redraw and building the index.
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
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"
#include "platform/controls.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "render/draw_command.h"
#include "render/draw_context.h"
#include "render/map_layer.h"
#include "render/track_index.h"
#include "support/null_canvas.h"
#include "support/stub_load_sink.h"
#include "tools/match_generator.h"

namespace vhr {
namespace {

constexpr int kPlayers = 16;
constexpr double kDefaultSeconds = 80000;
// Players join over the match's first minute; the start is where all 16
// are in.
constexpr int kAllJoinedSeconds = 60;

class NoMessages : public MessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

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
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  MemoryListBox log;
  int lastTime = 0;
};

const Match& TheMatch() {
  static const Match* match = [] {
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
    test::StubLoadSink sink(MapBitmap(), [m](const std::string& line) { m->log.AddItem(line); });
    LoadGameLogFromBytes(log, m->store, m->maps, sink);
    m->lastTime = static_cast<int>(m->store.EventList.Last().time);
    return m;
  }();
  return *match;
}

// The viewer at start-up with a level map, on either canvas.
struct Viewer {
  explicit Viewer(std::unique_ptr<Canvas> image, std::unique_ptr<Canvas> mapCache)
      : surface(std::move(image)), cache(std::move(mapCache)), image1(*surface, 1600, 1200) {
    maps[0].bitmap = MapBitmap();
    Edit3.SetText("770");
    Edit4.SetText("770");
    Edit5.SetText("20");
    Edit6.SetText("20");
    TrackBar1.SetMax(TheMatch().lastTime);
    DrawContext ctx = Context();
    RescaleMap(ctx);
  }

  DrawContext Context() {
    return DrawContext{TheMatch().store,
                       maps,
                       view,
                       index,
                       image1,
                       *cache,
                       TrackBar1,
                       CheckBox1,
                       CheckBox2,
                       CheckBox3,
                       CheckBoxNames,
                       CheckBoxMap,
                       Edit3,
                       Edit4,
                       Edit5,
                       Edit6,
                       Edit7,
                       Label4,
                       Label5,
                       Label16,
                       LabelZoom,
                       TheMatch().log,
                       messages};
  }

  std::unique_ptr<Canvas> surface;
  std::unique_ptr<Canvas> cache;
  MemoryImageControl image1;
  MapTableType maps = DefaultMapTable();
  ViewState view{.OriginX = 800, .OriginY = 600};
  TrackIndex index;
  TrackBar TrackBar1{0, 3000, 0};
  MemoryCheckBox CheckBox1{true}, CheckBox2{false}, CheckBox3{false};
  MemoryCheckBox CheckBoxNames{true}, CheckBoxMap{true};
  MemoryEditBox Edit3, Edit4, Edit5, Edit6, Edit7{"0"};
  MemoryLabel Label4, Label5, Label16, LabelZoom;
  NoMessages messages;
};

enum class CanvasKind { kNull, kQImage };
enum Position { kStart, kMiddle, kEnd };

std::unique_ptr<Viewer> MakeViewer(CanvasKind kind) {
  if (kind == CanvasKind::kNull) {
    return std::make_unique<Viewer>(std::make_unique<test::NullCanvas>(),
                                    std::make_unique<test::NullCanvas>());
  }
  return std::make_unique<Viewer>(std::make_unique<QImageCanvas>(1600, 1200),
                                  std::make_unique<QImageCanvas>(1600, 1600));
}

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

void BM_Redraw(benchmark::State& state, CanvasKind kind, TrackWalk walk) {
  const auto viewer = MakeViewer(kind);
  viewer->TrackBar1.SetPosition(TimeAt(static_cast<Position>(state.range(0))));
  DrawContext ctx = viewer->Context();
  DrawReplay(ctx, walk);  // builds the index once per load
  for (auto _ : state) DrawReplay(ctx, walk);
  state.SetLabel("to " + viewer->Label4.Caption() + ", players " + viewer->Label16.Caption());
}

void BM_ShowAll(benchmark::State& state, CanvasKind kind) {
  const auto viewer = MakeViewer(kind);
  viewer->CheckBox2.SetChecked(true);
  DrawContext ctx = viewer->Context();
  ButtonDrawClick(ctx);
  for (auto _ : state) ButtonDrawClick(ctx);
}

// What no redraw can avoid: the clear step and the map copied from the
// cache, the same calls the draw command makes.
void BM_Floor(benchmark::State& state) {
  const auto viewer = MakeViewer(CanvasKind::kQImage);
  DrawContext ctx = viewer->Context();
  for (auto _ : state) {
    ButtonClearClick(ctx.Image1);
    DrawMapLayer(ctx);
  }
}

void BM_BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    TrackIndex index;
    index.Update(TheMatch().store.EventList);
    benchmark::DoNotOptimize(index.Size());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<int64_t>(TheMatch().store.EventList.Count()));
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
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowAll, NullCanvas, CanvasKind::kNull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowAll, QImage, CanvasKind::kQImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// After the usual table, the redraws on the QImage canvas against the
// goals: the end no dearer than 1.2 times the start, and no redraw dearer
// than 3 times the floor. Medians when the runs are repeated; CPU time,
// the steadier on a shared machine, and wall time.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!single && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name + "/" + run.run_name.args] = {run.GetAdjustedCPUTime(),
                                                                      run.GetAdjustedRealTime()};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const char* prefix = "BM_Redraw/QImage/start0_mid1_end2:";
    const Times floor = times_["BM_Floor/"];
    const Times start = times_[std::string(prefix) + "0"];
    const Times middle = times_[std::string(prefix) + "1"];
    const Times end = times_[std::string(prefix) + "2"];
    if (floor.cpu <= 0 || start.cpu <= 0 || middle.cpu <= 0 || end.cpu <= 0) return;
    std::printf(
        "samples %zu; redraw on QImage, us cpu (wall): start %.0f (%.0f), middle %.0f "
        "(%.0f), end %.0f (%.0f); floor %.0f (%.0f)\n",
        TheMatch().store.EventList.Count(), start.cpu, start.wall, middle.cpu, middle.wall, end.cpu,
        end.wall, floor.cpu, floor.wall);
    std::printf("end / start: %.2f cpu, %.2f wall (goal <= 1.2)\n", end.cpu / start.cpu,
                end.wall / start.wall);
    const double worstCpu = std::max({start.cpu, middle.cpu, end.cpu});
    const double worstWall = std::max({start.wall, middle.wall, end.wall});
    std::printf("dearest redraw / floor: %.2f cpu, %.2f wall (goal <= 3)\n", worstCpu / floor.cpu,
                worstWall / floor.wall);
  }

 private:
  struct Times {
    double cpu = 0;  // microseconds
    double wall = 0;
  };
  std::map<std::string, Times> times_;
};

}  // namespace
}  // namespace vhr

int main(int argc, char** argv) {
  // Text needs a QGuiApplication for its font; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vhr::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
