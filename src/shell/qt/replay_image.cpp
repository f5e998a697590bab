#include "shell/qt/replay_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vhr {
namespace {

constexpr int kIndicatorInset = 8;    // from the visible picture's corner
constexpr int kIndicatorPadding = 4;  // around the text
const QColor kIndicatorBack{0, 0, 0, 170};
const QColor kIndicatorText{255, 255, 255};
const QColor kIndicatorEdge{160, 160, 160};

}  // namespace

ReplayImage::ReplayImage(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The surface covers what it covers; the rest shows the parent's
  // background, so the widget paints nothing of its own beneath.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // A click on the picture takes the focus from a box that would keep the
  // replay's keys; Tab still passes the picture by.
  setFocusPolicy(Qt::ClickFocus);
}

void ReplayImage::SetIndicator(const QString& text) {
  if (text == indicator_) return;
  indicator_ = text;
  update();
}

void ReplayImage::paintEvent(QPaintEvent* event) {
  const QRect shown = event->rect() & surface_.Image().rect();
  if (shown.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(shown.topLeft(), surface_.Image(), shown);
  if (!indicator_.isEmpty()) PaintIndicator(painter);
}

void ReplayImage::PaintIndicator(QPainter& painter) const {
  const QRect visible = rect() & surface_.Image().rect();
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  const QRect text = painter.fontMetrics().boundingRect(indicator_);
  QRect box(0, 0, text.width() + 2 * kIndicatorPadding, text.height() + 2 * kIndicatorPadding);
  box.moveTopRight(visible.topRight() + QPoint(-kIndicatorInset, kIndicatorInset));
  painter.setPen(kIndicatorEdge);
  painter.setBrush(kIndicatorBack);
  painter.drawRect(box);
  painter.setPen(kIndicatorText);
  painter.drawText(box, Qt::AlignCenter, indicator_);
}

void ReplayImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(at.x(), at.y());
  event->accept();
}

void ReplayImage::wheelEvent(QWheelEvent* event) {
  const int turn = event->angleDelta().y();
  if (turn == 0 || !OnWheel) {
    event->ignore();
    return;
  }
  OnWheel(turn);
  event->accept();
}

}  // namespace vhr
