// Image1: shows the fixed 1600 x 1200 replay surface 1:1 from its top-left
// corner, the window background beyond it, and reports mouse releases and
// wheel turns. The play indicator is painted over the picture, never on the
// surface, so no saved or exported image holds it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/controls.h"
#include "platform/qt/qimage_canvas.h"
#include "shell/logic/window_design.h"

namespace vhr {

class ReplayImage : public QWidget, public ImageControl {
 public:
  explicit ReplayImage(QWidget* parent);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  Canvas& Surface() override { return surface_; }
  const QImage& Picture() const { return surface_.Image(); }

  // Shown at the top-right corner of the visible picture; empty: nothing.
  void SetIndicator(const QString& text);
  const QString& Indicator() const { return indicator_; }

  // Any button, at the release point in the control's pixels.
  std::function<void(int x, int y)> OnMouseUp;
  // The vertical turn in eighths of a degree, positive away from the user.
  std::function<void(int angleDelta)> OnWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void PaintIndicator(QPainter& painter) const;

  QImageCanvas surface_{design::kImage1Width, design::kImage1Height};
  QString indicator_;
};

}  // namespace vhr
