#include "shell/qt/load_pump.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QProgressDialog>
#include <QWidget>
#include <algorithm>

#include "shell/qt/window_dialogs.h"

namespace vhr {
namespace {

constexpr int kProgressSteps = 1000;  // file sizes exceed the bar's int range

int ProgressStep(const LoadProgress& progress) {
  if (progress.fileSize == 0) return 0;
  const uint64_t read = std::min(progress.bytesRead, progress.fileSize);
  return static_cast<int>(static_cast<long double>(read) / progress.fileSize * kProgressSteps);
}

QString ProgressText(const LoadProgress& progress) {
  const QLocale locale;
  const QString read = locale.toString(static_cast<qulonglong>(progress.bytesRead));
  if (progress.fileSize == 0) {
    return QCoreApplication::translate("LoadPump", "Reading the log: %1 bytes").arg(read);
  }
  return QCoreApplication::translate("LoadPump", "Reading the log: %1 of %2 bytes")
      .arg(read, locale.toString(static_cast<qulonglong>(progress.fileSize)));
}

}  // namespace

LoadPump::LoadPump(QWidget& window, std::function<void()> repaint, Timing timing)
    : window_(window), repaint_(std::move(repaint)), timing_(timing) {}

LoadPump::~LoadPump() {
  delete dialog_.data();
}

void LoadPump::Begin() {
  loading_ = true;
  cancelled_ = false;
  repainted_ = false;
  sinceBegin_.start();
  sincePump_.start();
  // The window is disabled during the load and takes no keys: Escape is
  // caught wherever it is pressed.
  QCoreApplication::instance()->installEventFilter(this);
}

void LoadPump::End() {
  QCoreApplication::instance()->removeEventFilter(this);
  loading_ = false;
  cancelled_ = false;
  delete dialog_.data();
}

// The load asks only once in so many lines when there is an interval, and
// at every line when it is 0.
LoadRequest LoadPump::Pump(const LoadProgress& progress) {
  if (cancelled_) return LoadRequest::kCancel;
  if (sincePump_.isValid() && sincePump_.elapsed() < timing_.pumpInterval.count()) {
    return LoadRequest::kGoOn;
  }
  if (loading_ && sinceBegin_.elapsed() >= timing_.progressDelay.count()) ShowProgress(progress);
  if (repaint_ && !repainted_) {
    repaint_();
    repainted_ = true;
  }
  QCoreApplication::processEvents();
  sincePump_.start();
  return cancelled_ ? LoadRequest::kCancel : LoadRequest::kGoOn;
}

bool LoadPump::eventFilter(QObject* watched, QEvent* event) {
  if (loading_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Cancel();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void LoadPump::ShowProgress(const LoadProgress& progress) {
  QProgressDialog& dialog = Dialog();
  if (progress.fileSize == 0) {
    dialog.setRange(0, 0);  // size unknown: a busy bar
  } else {
    dialog.setRange(0, kProgressSteps);
    dialog.setValue(ProgressStep(progress));
  }
  dialog.setLabelText(ProgressText(progress));
}

// A dialog of the main window, so that it shows over it, but enabled on its
// own while the window is disabled, and not modal: the load's rounds of
// messages are the only event loop, and the window takes no input anyway.
QProgressDialog& LoadPump::Dialog() {
  if (dialog_ == nullptr) {
    dialog_ = new QProgressDialog(&window_);
    dialog_->setObjectName(QStringLiteral("LoadProgress"));
    dialog_->setWindowTitle(MessageBoxTitle());
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The Cancel button and closing the dialog.
    connect(dialog_, &QProgressDialog::canceled, this, &LoadPump::Cancel);
    dialog_->setEnabled(true);
    dialog_->show();
  }
  return *dialog_;
}

}  // namespace vhr
