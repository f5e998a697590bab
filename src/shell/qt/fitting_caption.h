// A read-out whose caption runs past the edge of its parent (the zoom's
// fifteen digits do at the side panel's right edge) shows what fits with an
// ellipsis instead of a cut glyph, and the whole caption as its tooltip.
// The label keeps its place, size and caption; only the painting changes.
#pragma once

#include <QLabel>
#include <QObject>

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

// The window's read-outs, whose captions the handlers write.
void FitReadoutCaptions(const QWidget& window);

}  // namespace vhr
