// Tells what a handler did to the replay image: a magenta square painted
// inside the visible part of the surface (gone after a clear), and marks in
// TimePos and the zoom caption that only the draw command overwrites.
#pragma once

#include <QLabel>
#include <QString>

#include "shell/qt/replay_image.h"
#include "viewer/viewer_rig.h"

namespace vhr::test {

class RedrawProbe {
 public:
  explicit RedrawProbe(ViewerRig& rig) : rig_(rig) {}

  void Arm() {
    auto* image = rig_.Find<ReplayImage>("Image1");
    square_ = QPoint(image->width() - 8, image->height() - 8);
    Canvas& surface = image->Surface();
    surface.SetPenColor(kMagenta);
    surface.SetBrushColor(kMagenta);
    surface.Rectangle(square_.x() - 2, square_.y() - 2, square_.x() + 3, square_.y() + 3);
    rig_.state.view.TimePos = kTimeMark;
    rig_.Find<QLabel>("LabelZoom")->setText(kCaptionMark);
  }

  bool Cleared() const { return !SquareStands(); }
  // The draw command ran to its end: it took the slider's position and
  // wrote the zoom caption.
  bool Redrawn() const {
    return Cleared() && rig_.state.view.TimePos != kTimeMark && Caption() != kCaptionMark;
  }
  bool Untouched() const {
    return SquareStands() && rig_.state.view.TimePos == kTimeMark && Caption() == kCaptionMark;
  }

 private:
  static constexpr Color kMagenta = 0xFF00FF;
  static constexpr int32_t kTimeMark = -7777;
  static inline const QString kCaptionMark = QStringLiteral("(not drawn)");

  bool SquareStands() const {
    return rig_.window->ReplayPicture().pixelColor(square_) == QColor(255, 0, 255);
  }
  QString Caption() const { return rig_.Find<QLabel>("LabelZoom")->text(); }

  ViewerRig& rig_;
  QPoint square_;
};

}  // namespace vhr::test
