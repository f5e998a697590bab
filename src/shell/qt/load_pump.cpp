#include "shell/qt/load_pump.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressBar>
#include <algorithm>

namespace vhr {
namespace {

constexpr int kProgressSteps = 1000;  // file sizes exceed the bar's int range

int ProgressStep(const LoadProgress& progress) {
  if (progress.fileSize == 0) return 0;
  const uint64_t read = std::min(progress.bytesRead, progress.fileSize);
  return static_cast<int>(static_cast<long double>(read) / progress.fileSize * kProgressSteps);
}

}  // namespace

LoadPump::LoadPump(QProgressBar& bar, std::function<void()> repaint, Timing timing)
    : bar_(bar), repaint_(std::move(repaint)), timing_(timing) {
  bar_.hide();
}

void LoadPump::Begin() {
  loading_ = true;
  sinceBegin_.start();
  sincePump_.start();
}

void LoadPump::End() {
  loading_ = false;
  bar_.hide();
}

void LoadPump::Pump(const LoadProgress& progress) {
  if (sincePump_.isValid() && sincePump_.elapsed() < timing_.pumpInterval.count()) return;
  if (loading_ && sinceBegin_.elapsed() >= timing_.progressDelay.count()) ShowProgress(progress);
  if (repaint_) repaint_();
  QCoreApplication::processEvents();
  sincePump_.start();
}

void LoadPump::ShowProgress(const LoadProgress& progress) {
  const QLocale locale;
  if (progress.fileSize == 0) {
    bar_.setRange(0, 0);  // size unknown: a busy bar
    bar_.setFormat(QCoreApplication::translate("LoadPump", "Reading the log: %1 bytes")
                       .arg(locale.toString(static_cast<qulonglong>(progress.bytesRead))));
  } else {
    bar_.setRange(0, kProgressSteps);
    bar_.setValue(ProgressStep(progress));
    bar_.setFormat(QCoreApplication::translate("LoadPump", "Reading the log: %1 of %2 bytes")
                       .arg(locale.toString(static_cast<qulonglong>(progress.bytesRead)),
                            locale.toString(static_cast<qulonglong>(progress.fileSize))));
  }
  bar_.setTextVisible(true);
  bar_.show();
  bar_.raise();
}

}  // namespace vhr
