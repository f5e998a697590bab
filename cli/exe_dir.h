#pragma once

#include <string>

namespace vhr::cli {

// The directory of the running executable, where the viewer also looks for
// map bitmaps: from /proc/self/exe, else from argv0, else ".".
std::string ExecutableDir(const char* argv0);

}  // namespace vhr::cli
