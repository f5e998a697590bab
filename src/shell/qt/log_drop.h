// Opens a log dropped on the window: a drag that carries files is welcome
// anywhere a control does not take it itself (an edit box takes text).
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace vhr {

class LogDropTarget : public QObject {
 public:
  // paths: the dropped items as local paths, empty for one that is not a
  // local file.
  using Open = std::function<void(const std::vector<std::string>& paths)>;
  LogDropTarget(QWidget& window, Open open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Open open_;
  // Opened once the drop is over: the load and its message boxes must not
  // keep the program the files came from waiting.
  QTimer openLater_;
  std::vector<std::string> dropped_;
};

}  // namespace vhr
