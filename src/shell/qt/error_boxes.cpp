#include "shell/qt/error_boxes.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "shell/qt/window_dialogs.h"

namespace vhr {
namespace {

constexpr int kButtonsUpPollMs = 20;

}  // namespace

void ErrorBoxes::Report(const QString& text) {
  if (waitingOrShown_.contains(text)) return;
  waitingOrShown_.insert(text);
  QMetaObject::invokeMethod(
      this, [this, text] { ShowOnceButtonsAreUp(text); }, Qt::QueuedConnection);
}

void ErrorBoxes::ShowOnceButtonsAreUp(const QString& text) {
  // A window closed meanwhile (a close that cancelled a load) has no one
  // left to tell.
  if (!window_.isVisible()) {
    waitingOrShown_.remove(text);
    return;
  }
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(kButtonsUpPollMs, this, [this, text] { ShowOnceButtonsAreUp(text); });
    return;
  }
  dialogs_.ReportError(&window_, text);
  waitingOrShown_.remove(text);
}

}  // namespace vhr
