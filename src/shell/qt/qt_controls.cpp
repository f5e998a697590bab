#include "shell/qt/qt_controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "shell/qt/qt_text.h"

namespace vhr {
namespace {

constexpr char kEnter = 13;

// The character a key press types, as the platform's OnKeyPress gives it;
// 0 when the key types none that the single-byte set holds.
char TypedCharacter(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kEnter;
  const QString text = key.text();
  if (text.size() != 1 || text[0].unicode() == 0 || text[0].unicode() > 0xFF) return 0;
  return static_cast<char>(text[0].unicode());
}

}  // namespace

std::string QtEditBox::Text() const {
  return ToStdString(edit_.text());
}

void QtEditBox::SetText(const std::string& text) {
  edit_.setText(ToQString(text));
}

std::string QtLabel::Caption() const {
  return ToStdString(label_.text());
}

void QtLabel::SetCaption(const std::string& caption) {
  label_.setText(ToQString(caption));
  label_.resize(label_.sizeHint().width(), label_.height());
}

QtTrackBar::QtTrackBar(QSlider& slider, const design::Slider& design)
    : TrackBar(design.min, design.max, design.position, design.frequency), slider_(slider) {
  Refresh();
}

void QtTrackBar::Refresh() {
  // Mirroring the state must not look like a user's move.
  const QSignalBlocker quiet(slider_);
  slider_.setRange(Min(), Max());
  slider_.setValue(Position());
  slider_.setTickInterval(Frequency());
}

void KeyPressForwarder::Watch(QLineEdit& edit, Handler handler) {
  handlers_.insert_or_assign(&edit, std::move(handler));
  edit.installEventFilter(this);
}

bool KeyPressForwarder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto found = handlers_.find(watched);
  if (found == handlers_.end()) return false;
  const char typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
  if (typed != 0) found->second(typed);
  return false;
}

}  // namespace vhr
