// What dropping files on the window opens.
#pragma once

#include <string>
#include <vector>

namespace vhr {

// Either the one log to open, or why nothing is opened.
struct DropChoice {
  std::string log;
  std::string refusal;
};

// paths: the dropped items as local paths, empty for one that is not a
// local file.
DropChoice ChooseDroppedLog(const std::vector<std::string>& paths);

}  // namespace vhr
