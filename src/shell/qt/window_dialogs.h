// The modal boxes the main window shows. The window takes them as one
// replaceable object, so tests can answer them without a user.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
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
  // The save dialog with its filters, the first chosen to begin with;
  // nullopt when cancelled. filter is set to the one chosen.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& caption,
                                          const QStringList& filters, QString& filter);
  // A whole number from min to max, preset to value; nullopt when
  // cancelled.
  virtual std::optional<int> AskNumber(QWidget* parent, const QString& caption,
                                       const QString& label, int value, int min, int max);
};

}  // namespace vhr
