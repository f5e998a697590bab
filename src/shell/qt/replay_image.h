// Image1: shows the fixed 1600 x 1200 replay surface 1:1 from its top-left
// corner, the window background beyond it, and reports mouse releases.
#pragma once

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

  // Any button, at the release point in the control's pixels.
  std::function<void(int x, int y)> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImageCanvas surface_{design::kImage1Width, design::kImage1Height};
};

}  // namespace vhr
