// A read-out whose caption runs past the edge of its parent (the zoom's
// fifteen digits do at the side panel's right edge) shows what fits with an
// ellipsis instead of a cut glyph, and the whole caption as its tooltip.
// The label keeps its place, size and caption; only the painting changes.
#pragma once

#include <QLabel>
#include <QObject>
#include <array>

#include "shell/logic/window_design.h"

namespace vhr {

class CaptionFitter : public QObject {
 public:
  static void Install(QLabel& label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CaptionFitter(QLabel& label) : QObject(&label), label_(label) {}

  // The label's width that its parent shows.
  int Room() const;
  bool Cut() const;
  void PaintFitted();

  QLabel& label_;
};

// The window's read-outs: their captions are the handlers', not the
// layout's, and may be longer than the room the panel leaves them.
inline constexpr std::array<const design::Control*, 6> kReadouts = {
    &design::kLabel3,  &design::kLabel4,  &design::kLabel5,
    &design::kLabel10, &design::kLabel16, &design::kLabelZoom};

void FitReadoutCaptions(const QWidget& window);

}  // namespace vhr
