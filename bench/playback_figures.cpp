// Playing at 64x in the real window, offscreen, over the match the render
// benchmark draws (16 players for VHR_BENCH_SECONDS seconds, default 80000,
// about 1.1 million samples), from the middle of the match: what one
// position costs the window (the redraw through the time slider's change
// handler and the repaint), and of some seconds of play how many positions
// were drawn and how many skipped.
//   playback_figures [SECONDS_OF_PLAY]   (default 10)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <vector>

#include "printed_dialogs.h"
#include "shell/logic/program_state.h"
#include "shell/qt/Unit1.h"
#include "shell/qt/replay_image.h"
#include "tools/match_generator.h"

namespace {

constexpr int kPlayers = 16;
constexpr double kDefaultSeconds = 80000;
constexpr int kSteps = 200;
constexpr int kFasterSteps = 6;  // 1x to 64x

bool WriteMatch(const QString& path) {
  const char* seconds = std::getenv("VHR_BENCH_SECONDS");
  vhr::tools::MatchOptions options;
  options.seed = 7;
  options.players = kPlayers;
  options.format = vhr::tools::LogFormat::kBlocks;
  options.seconds = seconds != nullptr ? std::strtod(seconds, nullptr) : kDefaultSeconds;
  std::ofstream out(path.toStdString(), std::ios::binary);
  vhr::tools::GenerateMatch(options, out);
  return static_cast<bool>(out);
}

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Trigger(const vhr::TForm1& window, const char* action) {
  window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

// Wall milliseconds of each step of the time slider, repaint included.
std::vector<double> StepTimes(const vhr::TForm1& window) {
  std::vector<double> times;
  QElapsedTimer step;
  for (int i = 0; i < kSteps; ++i) {
    step.start();
    Trigger(window, "StepForward1");
    window.findChild<vhr::ReplayImage*>()->repaint();
    times.push_back(static_cast<double>(step.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times;
}

void Play(const vhr::TForm1& window, QSlider& slider, int seconds) {
  Trigger(window, "PlayPause1");
  for (int i = 0; i < kFasterSteps; ++i) Trigger(window, "Faster1");
  const int from = slider.value();
  std::set<int> drawn;
  QElapsedTimer wall;
  wall.start();
  const double cpuStart = CpuSeconds();
  while (wall.elapsed() < seconds * 1000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (slider.value() != from) drawn.insert(slider.value());
  }
  const double cpu = CpuSeconds() - cpuStart;
  Trigger(window, "PlayPause1");
  const int advanced = slider.value() - from;
  std::printf(
      "playing at 64x for %d s: %d positions advanced, %zu drawn, %zu skipped; "
      "process CPU %.0f%% of one core\n",
      seconds, advanced, drawn.size(), static_cast<size_t>(advanced) - drawn.size(),
      100 * cpu / seconds);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("match.log"));
  if (!dir.isValid() || !WriteMatch(log)) {
    std::fprintf(stderr, "playback_figures: cannot write the match log\n");
    return 1;
  }
  vhr::ProgramState state;
  vhr::TForm1 window(state, std::make_unique<vhr::bench::PrintedDialogs>());
  window.show();
  window.OpenLogFile(log);
  auto* slider = window.findChild<QSlider*>(QStringLiteral("TrackBar1"));
  slider->setValue((slider->minimum() + slider->maximum()) / 2);
  std::printf("samples %zu, from position %d\n", state.replay.EventList.Count(), slider->value());
  const std::vector<double> steps = StepTimes(window);
  std::printf("one position (redraw and repaint), ms: median %.2f, 90th percentile %.2f\n",
              steps[steps.size() / 2], steps[steps.size() * 9 / 10]);
  Play(window, *slider, seconds);
  return 0;
}
