// The options of `vhreplay-cli heatmap`: which samples are counted, in
// cells of what size, over the view the other options set up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/log_loading.h"
#include "cli/view_options.h"

namespace vhr::cli {

inline constexpr int kDefaultCellPixels = 4;

struct HeatmapOptions {
  LogOptions log;
  std::string output;
  ViewOptions view;
  std::optional<int32_t> player;
  std::optional<std::string> team;
  int cell = kDefaultCellPixels;
};

}  // namespace vhr::cli
