/*
 * Wires the replay commands into the main window. The menu, the wheel, double-clicks in the event
 * list, file drops and the ticker's ticks all pass through RunCommand. RunCommand drops a command
 * while the load pump reports a load and otherwise hands it to the window's run function. Opening
 * a log by path or from a preload makes its own loading check, remembers the log's folder, then
 * calls run directly.
 */
#include "shell/qt/replay_watching.h"

#include <QCheckBox>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMenuBar>

#include "shell/logic/dropped_files.h"
#include "shell/logic/log_preload.h"
#include "shell/logic/window_design.h"
#include "shell/qt/log_drop.h"
#include "shell/qt/own_keys.h"
#include "shell/qt/replay_menu.h"
#include "shell/qt/side_panel.h"

namespace vhr {

// Members are built in declaration order (w_, commands_, ticker_), so commands_ exists before
// ticker_ takes its player.
ReplayWatching::ReplayWatching(Window window, ReplayForm& form, FormControls& controls,
                               ProgramState& state, const PlaybackClock& clock)
    : w_(std::move(window)),
      commands_(form, controls, state, clock),
      ticker_(commands_.Player(), w_.timeSlider, w_.image,
              [this](const std::function<void()>& tick) { RunCommand(tick); }) {
  BuildMenu();
  WireMouse();
  new LogDropTarget(w_.window, [this](const auto& paths) { OpenDropped(paths); });
  KeepControlKeys();
}

void ReplayWatching::BuildMenu() {
  // Between "&Open" and "&Help".
  QAction* help = w_.window.findChild<QMenu*>(QStringLiteral("Help1"))->menuAction();
  BuildReplayMenu(*w_.window.menuBar(), help, [this](ReplayCommand command) {
    // The member-function pointer is applied to commands_ only when RunCommand lets the command
    // through.
    RunCommand([this, command] { (commands_.*command)(); });
  });
}

void ReplayWatching::WireMouse() {
  w_.image.OnWheel = [this](int turn) {
    RunCommand([this, turn] { commands_.WheelTurned(turn); });
  };
  QObject::connect(&DesignedWidget<QListView>(w_.window, design::kListBox1),
                   &QListView::doubleClicked, &w_.window, [this](const QModelIndex& line) {
                     // The row is copied out of the index at the time of the click.
                     RunCommand([this, row = line.row()] { commands_.SeekToEventLine(row); });
                   });
}

void ReplayWatching::KeepControlKeys() {
  // A slider's Home and End go to its ends; on the time slider that is
  // what Go to Start and Go to End do anyway.
  auto* keys = new OwnKeys(&w_.window);
  const std::vector<int> ends = {Qt::Key_Home, Qt::Key_End};
  keys->Keep(w_.timeSlider, ends);
  keys->Keep(DesignedWidget<QSlider>(w_.window, design::kTrackBar2), ends);
  keys->Keep(DesignedWidget<QListView>(w_.window, design::kListBox1), ends);
  for (const design::Control* box : {&design::kCheckBox1, &design::kCheckBox2, &design::kCheckBox3,
                                     &design::kCheckBoxNames, &design::kCheckBoxMap}) {
    // Space must toggle a focused check box rather than fire Play / Pause.
    keys->Keep(DesignedWidget<QCheckBox>(w_.window, *box), {Qt::Key_Space});
  }
}

void ReplayWatching::OpenLogFile(const QString& path) {
  // OpenLogFile bypasses RunCommand, so it checks for a load itself. Otherwise the folder would be
  // remembered even when the command cannot run.
  if (w_.pump.Loading()) return;
  w_.services.RememberLogFolder(path);
  // Paths travel as the bytes the file system holds.
  w_.run([this, &path] { commands_.OpenLog(QFile::encodeName(path).toStdString()); });
}

void ReplayWatching::OpenPreloaded(LogPreload& preload) {
  if (w_.pump.Loading()) return;
  // The preload's path is held as file-system bytes, so it is decoded back into a QString for the
  // folder setting.
  w_.services.RememberLogFolder(QFile::decodeName(QByteArray::fromStdString(preload.Path())));
  w_.run([this, &preload] { commands_.OpenPreloaded(preload); });
}

void ReplayWatching::OpenDropped(const std::vector<std::string>& paths) {
  const DropChoice choice = ChooseDroppedLog(paths);
  // An empty refusal means a log was chosen. Otherwise the refusal is shown, and it goes through
  // RunCommand so nothing is shown during a load.
  if (choice.refusal.empty()) {
    OpenLogFile(QFile::decodeName(QByteArray::fromStdString(choice.log)));
  } else {
    RunCommand([this, &choice] { w_.services.ShowMessage(choice.refusal); });
  }
}

void ReplayWatching::RunCommand(const std::function<void()>& command) {
  if (!w_.pump.Loading()) w_.run(command);
}

}  // namespace vhr
