/*
 * Hands files dropped on the window to the open callback once the drop has finished. The filter
 * accepts any drag carrying URLs, records the paths, and a zero-length single-shot timer delivers
 * them.
 */
#include "shell/qt/log_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace vhr {

LogDropTarget::LogDropTarget(QWidget& window, Open open)
    : QObject(&window), open_(std::move(open)) {
  openLater_.setSingleShot(true);
  openLater_.setInterval(0);
  connect(&openLater_, &QTimer::timeout, this, [this] { open_(dropped_); });
  window.setAcceptDrops(true);
  window.installEventFilter(this);
}

bool LogDropTarget::eventFilter(QObject* /*watched*/, QEvent* event) {
  const QEvent::Type type = event->type();
  // Enter must be accepted too, or no moves or drop follow.
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData()->hasUrls()) return false;
  drop->acceptProposedAction();
  if (type != QEvent::Drop) return true;
  dropped_.clear();
  // Each URL gives one entry, empty when not local, so count and order hold.
  for (const QUrl& url : drop->mimeData()->urls()) {
    // Paths travel as the bytes the file system holds, as the open dialog's do.
    dropped_.push_back(url.isLocalFile() ? QFile::encodeName(url.toLocalFile()).toStdString()
                                         : std::string());
  }
  openLater_.start();
  return true;
}

}  // namespace vhr
