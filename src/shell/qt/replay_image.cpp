#include "shell/qt/replay_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vhr {

ReplayImage::ReplayImage(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The surface covers what it covers; the rest shows the parent's
  // background, so the widget paints nothing of its own beneath.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ReplayImage::paintEvent(QPaintEvent* event) {
  const QRect shown = event->rect() & surface_.Image().rect();
  if (shown.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(shown.topLeft(), surface_.Image(), shown);
}

void ReplayImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(at.x(), at.y());
  event->accept();
}

}  // namespace vhr
