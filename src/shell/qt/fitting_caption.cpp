/*
 * Makes a label whose caption is wider than the room its parent leaves paint an elided caption and
 * show the whole text as its tooltip. CaptionFitter watches the label's events and leaves them to
 * the label whenever the text fits.
 */
#include "shell/qt/fitting_caption.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "shell/qt/side_panel.h"

namespace vhr {

void CaptionFitter::Install(QLabel& label) {
  label.installEventFilter(new CaptionFitter(label));
}

void FitReadoutCaptions(const QWidget& window) {
  for (const design::Control* readout : kReadouts) {
    CaptionFitter::Install(DesignedWidget<QLabel>(window, *readout));
  }
}

int CaptionFitter::Room() const {
  const QWidget* parent = label_.parentWidget();
  if (parent == nullptr) return label_.width();
  // This is the number of pixels from the label's left edge to its parent's right edge: a parent
  // 200 wide and a label at x 150 leave 50.
  return parent->rect().right() + 1 - label_.x();
}

bool CaptionFitter::Cut() const {
  return label_.fontMetrics().horizontalAdvance(label_.text()) > Room();
}

bool CaptionFitter::eventFilter(QObject* /*watched*/, QEvent* event) {
  // A caption that fits keeps the label's usual painting and tooltip.
  if (!Cut()) return false;
  if (event->type() == QEvent::Paint) {
    PaintFitted();
    return true;
  }
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), label_.text(), &label_);
    return true;
  }
  return false;
}

void CaptionFitter::PaintFitted() {
  const int room = Room();
  const QString shown = label_.fontMetrics().elidedText(label_.text(), Qt::ElideRight, room);
  QPainter painter(&label_);
  QRect place = label_.contentsRect();
  place.setWidth(room);
  label_.style()->drawItemText(&painter, place, static_cast<int>(label_.alignment()),
                               label_.palette(), label_.isEnabled(), shown, QPalette::WindowText);
}

}  // namespace vhr
