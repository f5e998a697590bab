// The main window: the replay image, the time slider along the bottom, the
// side panel, the menu. It adds widgets and wiring; every handler's
// behaviour is ReplayForm's.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "shell/logic/outer_size_fit.h"
#include "shell/logic/playback.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"
#include "shell/qt/error_boxes.h"
#include "shell/qt/load_pump.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/replay_watching.h"
#include "shell/qt/sharing_commands.h"
#include "shell/qt/side_panel.h"
#include "shell/qt/window_controls.h"
#include "shell/qt/window_dialogs.h"
#include "shell/qt/window_services.h"

class QGroupBox;

namespace vhr {

class TForm1 : public QMainWindow {
 public:
  // dialogs: null for the real Qt dialogs. exeDir: the directory the maps
  // are read from, with a trailing separator; empty for the executable's.
  // clock: what playback measures time by; null for the steady clock.
  explicit TForm1(ProgramState& state, std::unique_ptr<WindowDialogs> dialogs = nullptr,
                  std::string exeDir = {}, LoadPump::Timing pumpTiming = {},
                  const PlaybackClock* clock = nullptr);
  ~TForm1() override;

  const std::string& ExeDir() const { return form_->ExeDir(); }
  const QImage& ReplayPicture() const { return image1_->Picture(); }

  // The Open command without its dialog: a log named on the command line.
  void OpenLogFile(const QString& path) { watching_->OpenLogFile(path); }
  // The same for a log that has been loading since the program started
  // (StartupLogPreload).
  void OpenPreloadedLog(LogPreload& preload) { watching_->OpenPreloaded(preload); }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenu();
  void PlaceImage();
  void WireControls();
  void WireKeys();
  void FitOuterSize();
  // Runs one handler the way the platform's message loop did: what it
  // throws ends it and is shown, and the program carries on. A close asked
  // for during a load goes through once the handler that loads is over.
  void Run(const std::function<void()>& handler);
  void ReportFailure(const QString& text);
  void PauseForModal();
  void About1Click();

  std::unique_ptr<WindowDialogs> dialogs_;
  OuterSizeFit outerSize_;
  QSlider* trackBar1_ = nullptr;
  QGroupBox* sidePanel_ = nullptr;
  ReplayImage* image1_ = nullptr;
  std::unique_ptr<WindowControls> controls_;
  std::unique_ptr<ErrorBoxes> errorBoxes_;
  std::unique_ptr<LoadPump> pump_;
  bool closeAfterLoad_ = false;
  std::unique_ptr<WindowServices> services_;
  std::unique_ptr<ReplayForm> form_;
  SteadyClock steadyClock_;
  std::unique_ptr<ReplayWatching> watching_;
  std::unique_ptr<SharingCommands> sharing_;
};

// The one main window, set at start-up.
extern TForm1* Form1;

}  // namespace vhr
