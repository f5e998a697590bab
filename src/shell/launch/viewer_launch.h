// The viewer program's side of the split described in viewer_module.h.
#pragma once

#include <optional>
#include <string>

namespace vhr {

// The log the program starts loading before the module is in: only a lone
// argument that is not an option. Anything else (options, Qt's among them,
// or more than one log) is left for the module to read, which then starts
// the load itself.
std::optional<std::string> LogToPreload(int argc, char** argv);

// Starts loading that log, with the maps left for the window to decode,
// then loads the module moduleFile and runs its entry point entryName with
// the load. Returns what the entry point returns, or 1 after saying on
// stderr why the module could not be loaded.
int LaunchViewer(int& argc, char** argv, const char* moduleFile, const char* entryName);

}  // namespace vhr
