/*
 * Builds the replay menu from a fixed table. Each entry becomes an action with its object name,
 * caption and shortcuts. Triggering an action hands the entry's member-function pointer to the
 * caller's run function, which decides whether and how the command runs. The finished menu belongs
 * to the bar and is inserted ahead of a given action.
 */
#include "shell/qt/replay_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <vector>

namespace vhr {
namespace {

// One menu line. name becomes the action's object name, and the '&' in caption marks its mnemonic.
// keys may hold several shortcuts for the same command.
struct Entry {
  const char* name;
  const char* caption;
  QList<QKeySequence> keys;
  ReplayCommand command;
  bool groupStart;  // a separator before it
};

// Single keys without modifiers, so that a focused edit box, which claims
// every key that types, keeps them.
std::vector<Entry> Entries() {
  // Table order is menu order. The two entries with groupStart set split the menu into three
  // groups: play and speed, stepping and the ends, and zoom. Zoom In answers to both '+' and '='.
  return {
      {"PlayPause1", "&Play / Pause", {Qt::Key_Space}, &ReplayCommands::PlayPause, false},
      {"Faster1", "&Faster", {Qt::Key_BracketRight}, &ReplayCommands::Faster, false},
      {"Slower1", "&Slower", {Qt::Key_BracketLeft}, &ReplayCommands::Slower, false},
      {"StepForward1", "Step Forwar&d", {Qt::Key_Period}, &ReplayCommands::StepForward, true},
      {"StepBack1", "Step &Back", {Qt::Key_Comma}, &ReplayCommands::StepBack, false},
      {"GoToStart1", "Go to S&tart", {Qt::Key_Home}, &ReplayCommands::GoToStart, false},
      {"GoToEnd1", "Go to &End", {Qt::Key_End}, &ReplayCommands::GoToEnd, false},
      {"ZoomToFit1", "&Zoom to Fit", {Qt::Key_F}, &ReplayCommands::ZoomToFit, true},
      {"ZoomIn1", "Zoom &In", {Qt::Key_Plus, Qt::Key_Equal}, &ReplayCommands::ZoomIn, false},
      {"ZoomOut1", "Zoom &Out", {Qt::Key_Minus}, &ReplayCommands::ZoomOut, false},
  };
}

}  // namespace

QMenu* BuildReplayMenu(QMenuBar& bar, QAction* before,
                       const std::function<void(ReplayCommand)>& run) {
  auto* menu = new QMenu(QStringLiteral("&Replay"), &bar);
  menu->setObjectName(QStringLiteral("Replay1"));
  for (const Entry& entry : Entries()) {
    if (entry.groupStart) menu->addSeparator();
    QAction* action = menu->addAction(QString::fromLatin1(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcuts(entry.keys);
    // The lambda copies run and the command pointer because the table and the caller's reference
    // are gone by the time the action fires. Passing menu as the context ends the connection with
    // the menu.
    QObject::connect(action, &QAction::triggered, menu,
                     [run, command = entry.command] { run(command); });
  }
  bar.insertMenu(before, menu);
  return menu;
}

}  // namespace vhr
