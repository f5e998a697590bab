// The modal boxes the main window shows. The window takes them as one
// replaceable object, so tests can answer them without a user.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace vhr {

// The caption of the program's message boxes.
QString MessageBoxTitle();

class WindowDialogs {
 public:
  virtual ~WindowDialogs() = default;

  // The open dialog with its one filter, showing folder first (the current
  // folder when empty); nullopt when cancelled.
  virtual std::optional<QString> OpenLogFile(QWidget* parent, const QString& folder);
  // The colour dialog preset to initial; nullopt when cancelled.
  virtual std::optional<QColor> PickColour(QWidget* parent, const QColor& initial);
  // A plain message, as ShowMessage gives it.
  virtual void Inform(QWidget* parent, const QString& text);
  // A failure that ended a handler: the error icon and the message.
  virtual void ReportError(QWidget* parent, const QString& text);
};

}  // namespace vhr
