// An event log held in a vector, for drawing without a list box.
#pragma once

#include <string>
#include <vector>

#include "render/track_painter.h"

namespace vhr::test {

class VectorEventLog : public EventLog {
 public:
  int Count() const override { return static_cast<int>(items.size()); }
  std::string Item(int index) const override { return items.at(static_cast<size_t>(index)); }

  std::vector<std::string> items;
};

}  // namespace vhr::test
