#include "shell/qt/error_boxes.h"

#include <QGuiApplication>
#include <QWidget>

#include "shell/qt/window_dialogs.h"

namespace vhr {
namespace {

constexpr int kButtonsUpPollMs = 20;

}  // namespace

ErrorBoxes::ErrorBoxes(QWidget& window, WindowDialogs& dialogs)
    : window_(window), dialogs_(dialogs) {
  due_.setSingleShot(true);
  connect(&due_, &QTimer::timeout, this, &ErrorBoxes::ShowWaiting);
}

void ErrorBoxes::Report(const QString& text) {
  if (waiting_.contains(text) || showing_.contains(text)) return;
  waiting_ << text;
  // A timer due at once fires only once the event being handled is over.
  if (!due_.isActive()) due_.start(0);
}

void ErrorBoxes::ShowWaiting() {
  // A window closed meanwhile (a close that cancelled a load) has no one
  // left to tell.
  if (!window_.isVisible()) {
    waiting_.clear();
    return;
  }
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    due_.start(kButtonsUpPollMs);
    return;
  }
  while (!waiting_.isEmpty()) {
    const QString text = waiting_.takeFirst();
    showing_ << text;
    dialogs_.ReportError(&window_, text);
    showing_.removeOne(text);
  }
}

}  // namespace vhr
