#include "shell/qt/window_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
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

}  // namespace vhr
