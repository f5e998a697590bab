// The "&Replay" menu: the commands for watching a replay, each with its
// shortcut shown beside it.
#pragma once

#include <QMenuBar>
#include <functional>

#include "shell/logic/replay_commands.h"

namespace vhr {

using ReplayCommand = void (ReplayCommands::*)();

// Inserts the menu on bar before the entry before; run runs one command.
QMenu* BuildReplayMenu(QMenuBar& bar, QAction* before,
                       const std::function<void(ReplayCommand)>& run);

}  // namespace vhr
