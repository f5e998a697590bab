// The cost of one redraw at the start, middle and end of a long match, on a
// canvas that draws nothing (the drawing logic alone) and on the QImage
// canvas (what the viewer pays), next to the floor every redraw pays:
// clearing the surface and copying the map. Also the walk from the list
// head the index replaces, one Show All redraw and building the index.
// VHR_BENCH_SAMPLES sets the list's length (default 1,000,000).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"
#include "platform/controls.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "render/draw_command.h"
#include "render/draw_context.h"
#include "render/map_layer.h"
#include "render/track_index.h"

namespace vhr {
namespace {

constexpr int kPlayers = 16;
constexpr int kTicksPerEvent = 40;

class NullCanvas : public Canvas {
 public:
  int Width() const override { return 1600; }
  int Height() const override { return 1200; }
  void SetPenColor(Color) override {}
  void SetBrushColor(Color) override {}
  void SetFontColor(Color) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void SetPixel(int, int, Color) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void TextOut(int, int, std::string_view text) override { benchmark::DoNotOptimize(text); }
  void StretchDraw(const Rect&, const Bitmap&) override {}
  void CopyRect(const Rect&, const Canvas&, const Rect&) override {}
};

class NoMessages : public MessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

size_t SampleCount() {
  const char* text = std::getenv("VHR_BENCH_SAMPLES");
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 1'000'000;
}

// A match of 16 players, one sample each per second, walking about the
// map, with an event line now and then.
struct Match {
  ReplayStore store;
  MemoryListBox log;
  int lastTime = 0;
};

const Match& TheMatch() {
  static const Match* match = [] {
    auto* m = new Match;
    for (const char* line : {"Open File", "Level Name:", "Cinder Flats", "Level No:", "128"}) {
      m->log.AddItem(line);
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> step(-40, 40);
    std::vector<gameeventtype> players(kPlayers);
    for (int pid = 0; pid < kPlayers; ++pid) {
      players[static_cast<size_t>(pid)].pid = pid;
      players[static_cast<size_t>(pid)].flags = pid % 2 != 0 ? BlueTeam : 0;
      players[static_cast<size_t>(pid)].y = -100;
    }
    int32_t events = 0;
    const size_t ticks = SampleCount() / kPlayers;
    for (size_t tick = 0; tick < ticks; ++tick) {
      if (tick % kTicksPerEvent == 0) {
        m->store.EventLinePositions.push_back(m->log.Count());
        m->log.AddItem("Player" + std::to_string(tick % kPlayers) + ": the flag has been returned");
        ++events;
      }
      for (gameeventtype& p : players) {
        p.time = static_cast<float>(tick);
        p.x += step(random);
        p.z += step(random);
        p.eventCount = events;
        p.health = 100;
        m->store.EventList.Append(p);
      }
    }
    m->store.MapIndex = 0;  // the viewer's map 0: "20", "20", "770", "770"
    m->lastTime = static_cast<int>(ticks) - 1;
    return m;
  }();
  return *match;
}

std::shared_ptr<const Bitmap> MapBitmap() {
  QImage image(1000, 1000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 90));
  }
  return std::make_shared<QtBitmap>(image);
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
    return std::make_unique<Viewer>(std::make_unique<NullCanvas>(), std::make_unique<NullCanvas>());
  }
  return std::make_unique<Viewer>(std::make_unique<QImageCanvas>(1600, 1200),
                                  std::make_unique<QImageCanvas>(1600, 1600));
}

int TimeAt(Position position) {
  const int last = TheMatch().lastTime;
  switch (position) {
    case kStart:
      return 0;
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

}  // namespace
}  // namespace vhr

int main(int argc, char** argv) {
  // Text needs a QGuiApplication for its font; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
