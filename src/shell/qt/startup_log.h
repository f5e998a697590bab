// The log named on the viewer's command line starts loading as soon as the
// arguments are read, on a thread of its own, while the window is built
// and shown; TForm1::OpenPreloadedLog then opens it as the Open command
// would, waiting only for the rest of the load.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "shell/logic/log_preload.h"
#include "shell/logic/program_state.h"

namespace vhr {

// Starts loading the log at path over a copy of the program state as it is
// before any Open. exeDir: where the maps are read from, with a trailing
// separator; empty for the executable's directory, as for the window.
std::unique_ptr<LogPreload> StartupLogPreload(const QString& path, const ProgramState& state,
                                              std::string exeDir = {});

}  // namespace vhr
