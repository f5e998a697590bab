/*
 * Finds the running executable's directory from the /proc/self/exe link, falling back to argv0's
 * directory, then ".".
 */
#include "platform/executable_dir.h"

#include <filesystem>
#include <system_error>

namespace vhr {

std::string ExecutableDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && self.has_parent_path()) return self.parent_path().string();
  if (argv0 != nullptr) {
    const fs::path given(argv0);
    if (given.has_parent_path()) return given.parent_path().string();
  }
  return ".";
}

std::string MapDirectory() {
  // With no argv0, a failed link read goes straight to ".".
  return ExecutableDir(nullptr) + "/";
}

}  // namespace vhr
