// Shows the failures that end the window's handlers, one box per mistake.
// A box opens only once the event that caused it has been handled in full:
// it is queued behind that event, and waits while a mouse button is held,
// since a box that opens under a held button takes its release and leaves a
// slider paging on behind it. A message that already waits or shows is not
// shown again, so a failure repeated by a slider's paging, a held key or the
// playback's ticks gives a single box.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace vhr {

class WindowDialogs;

class ErrorBoxes : public QObject {
 public:
  ErrorBoxes(QWidget& window, WindowDialogs& dialogs);

  void Report(const QString& text);

 private:
  void ShowWaiting();

  QWidget& window_;
  WindowDialogs& dialogs_;
  QTimer due_;
  QStringList waiting_;  // in the order they came
  QStringList showing_;  // boxes open, nested when they differ
};

}  // namespace vhr
