/*
 * Turns a drop into one log path or a refusal message, checked in order: item count, then local
 * file, then folder.
 */
#include "shell/logic/dropped_files.h"

#include <filesystem>
#include <system_error>

namespace vhr {

DropChoice ChooseDroppedLog(const std::vector<std::string>& paths) {
  if (paths.size() != 1) {
    return {.log = {}, .refusal = "Drop one log file at a time; nothing was opened."};
  }
  const std::string& path = paths.front();
  if (path.empty()) {
    return {.log = {},
            .refusal = "Only a file on this computer can be opened; nothing was opened."};
  }
  // If the check fails, is_directory returns false, so the path is left for the open to report on.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    return {.log = {}, .refusal = "\"" + path + "\" is a folder; drop one log file to open it."};
  }
  return {.log = path, .refusal = {}};
}

}  // namespace vhr
