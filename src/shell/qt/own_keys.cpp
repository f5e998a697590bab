#include "shell/qt/own_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

namespace vhr {

void OwnKeys::Keep(QWidget& control, std::vector<int> keys) {
  keys_.insert_or_assign(&control, std::move(keys));
  control.installEventFilter(this);
}

bool OwnKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto found = keys_.find(watched);
  if (found == keys_.end()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() != Qt::NoModifier) return false;
  const std::vector<int>& kept = found->second;
  if (std::find(kept.begin(), kept.end(), key->key()) == kept.end()) return false;
  // Accepting the override hands the key to the control as a key press.
  key->accept();
  return true;
}

}  // namespace vhr
