// The real main window with stand-ins for its dialogs and message boxes,
// a playback clock the test moves, a private directory for maps and logs,
// and the means to find its widgets by name.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "shell/logic/program_state.h"
#include "shell/qt/Unit1.h"
#include "shell/qt/window_dialogs.h"
#include "support/manual_clock.h"

namespace vhr::test {

class ScriptedDialogs : public WindowDialogs {
 public:
  std::optional<QString> OpenLogFile(QWidget* parent, const QString& folder) override;
  std::optional<QColor> PickColour(QWidget* parent, const QColor& initial) override;
  void Inform(QWidget* parent, const QString& text) override;
  void ReportError(QWidget* parent, const QString& text) override;
  std::optional<QString> SaveFile(QWidget* parent, const QString& caption,
                                  const QStringList& filters, QString& filter) override;
  std::optional<int> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                               int value, int min, int max) override;

  std::optional<QString> openAnswer;   // nullopt: the user cancels
  std::optional<QColor> colourAnswer;  // nullopt: the user cancels
  int openDialogs = 0;
  QStringList openFolders;  // where each open dialog started
  std::vector<QColor> colourPresets;
  QStringList messages;  // ShowMessage
  QStringList errors;    // failures that ended a handler
  bool windowEnabledWhenInformed = true;
  std::optional<QString> saveAnswer;  // nullopt: the user cancels
  int saveFilter = 0;                 // the index of the filter the user picks
  QStringList saveFilters;            // those the last save dialog offered
  // nullopt: the user cancels; -1: the number offered is confirmed.
  std::optional<int> numberAnswer = -1;
  QList<int> numberAsked;  // value, min and max of the last question
};

// The lines of a window's event log, ListBox1.
QStringList EventLogOf(const QWidget& window);

// A log of player 0 every second from 10 to 100 seconds, walking along x.
QString SteadyMatch();

class ViewerRig {
 public:
  ViewerRig();
  ViewerRig(const ViewerRig&) = delete;
  ViewerRig& operator=(const ViewerRig&) = delete;

  // A new rig whose window is shown, as most tests start.
  static std::unique_ptr<ViewerRig> Shown();
  // Shown, with the layout settled.
  void Show();
  // Makes the window the active one, as keyboard shortcuts need; false
  // when the platform never activates it.
  [[nodiscard]] bool Activate();
  // Resizes the window so that Image1 gets this size.
  void ResizeImage(int width, int height);

  template <typename T>
  T* Find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  // Writes a log into the rig's directory; returns its path.
  QString WriteLog(const QString& fileName, const QString& text) const;
  // Writes a small valid picture under a map's file name into the map
  // directory, in the image format named (as Qt names them).
  void WriteMap(const QString& fileName, const char* format = "BMP") const;
  QString MapDir() const { return dir_.path() + QStringLiteral("/maps/"); }

  // The menu command "&Open", answered by the stand-in with path.
  void Open(const QString& path);
  void TriggerAction(const char* name);
  QStringList EventLog() const;

  QTemporaryDir dir_;
  ProgramState state;
  ManualClock clock;
  ScriptedDialogs* dialogs = nullptr;  // owned by the window
  std::unique_ptr<TForm1> window;
};

// Where the slider's style draws one of its parts (the groove, the handle),
// in the slider's own coordinates.
QRect SliderPart(const QSlider& slider, QStyle::SubControl part);

}  // namespace vhr::test
