/*
 * Wraps Qt's static modal dialogs so that each cancel comes back as an empty optional rather than
 * Qt's own sign of it. A cancelled file dialog gives an empty path, a cancelled colour dialog an
 * invalid colour, and a cancelled number dialog a cleared flag. Each method maps its own sign.
 * Both message boxes share the caption from MessageBoxTitle.
 */
#include "shell/qt/window_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace vhr {
QString MessageBoxTitle() {
  return QStringLiteral("VH Replay");
}

std::optional<QString> WindowDialogs::OpenLogFile(QWidget* parent, const QString& folder) {
  const QString chosen = QFileDialog::getOpenFileName(
      parent, QString(), folder, QStringLiteral("Vorhelm Error.log Files (*.log)"));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QColor> WindowDialogs::PickColour(QWidget* parent, const QColor& initial) {
  const QColor chosen = QColorDialog::getColor(initial, parent);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void WindowDialogs::Inform(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, MessageBoxTitle(), text);
}

void WindowDialogs::ReportError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, MessageBoxTitle(), text);
}

std::optional<QString> WindowDialogs::SaveFile(QWidget* parent, const QString& caption,
                                               const QStringList& filters, QString& filter) {
  // value(0) gives an empty string when filters is empty. Qt writes the user's choice back through
  // &filter.
  filter = filters.value(0);
  const QString chosen = QFileDialog::getSaveFileName(parent, caption, QString(),
                                                      filters.join(QStringLiteral(";;")), &filter);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<int> WindowDialogs::AskNumber(QWidget* parent, const QString& caption,
                                            const QString& label, int value, int min, int max) {
  bool confirmed = false;
  // The step is 1. Only confirmed tells an accepted number from a cancel, since chosen holds a
  // value either way.
  const int chosen = QInputDialog::getInt(parent, caption, label, value, min, max, 1, &confirmed);
  if (!confirmed) return std::nullopt;
  return chosen;
}

}  // namespace vhr
