#pragma once

#include <string>

namespace vhr {

// The directory of the running executable, where the viewer also looks for
// map bitmaps: from /proc/self/exe, else from argv0, else ".".
std::string ExecutableDir(const char* argv0);

// Where the viewer reads the maps from, with a trailing separator: the
// running executable's directory.
std::string MapDirectory();

}  // namespace vhr
