// Shows the failures that end the window's handlers, one box per mistake.
// A box opens only once the event that caused it has been handled in full:
// it is queued behind that event, and waits while a mouse button is held,
// since a box that opens under a held button takes its release and leaves a
// slider paging on behind it. A message that already waits or shows is not
// shown again, so a failure repeated by a slider's paging, a held key or the
// playback's ticks gives a single box.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace vhr {

class WindowDialogs;

class ErrorBoxes : public QObject {
 public:
  ErrorBoxes(QWidget& window, WindowDialogs& dialogs) : window_(window), dialogs_(dialogs) {}

  void Report(const QString& text);

 private:
  void ShowOnceButtonsAreUp(const QString& text);

  QWidget& window_;
  WindowDialogs& dialogs_;
  QSet<QString> waitingOrShown_;
};

}  // namespace vhr
