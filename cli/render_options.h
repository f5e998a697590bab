// The options of `vhreplay-cli render`: the window's settings, applied in
// the order listed after the Open, and where the frames go. Every usage
// error is found while the arguments are parsed, before the log is read.
#pragma once

#include <CLI/CLI.hpp>
#include <QSize>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/log_loading.h"

namespace vhr::cli {

struct RenderOptions {
  LogOptions log;
  std::string output;
  std::optional<QSize> view;
  std::optional<int> span;
  bool points = false;
  bool showAll = false;
  bool noNames = false;
  bool noMap = false;
  // The texts of the four map boxes, each a number as the boxes read them.
  std::optional<std::array<std::string, 4>> calibration;
  std::optional<std::string> lock;  // the lock-on box's text, an integer
  int zoomIn = 0;
  int zoomOut = 0;
  std::vector<std::pair<int, int>> pans;  // clicks on the image
  std::optional<int> time;
  std::optional<int> until;
  int step = 1;
  bool readouts = false;
};

void AddRenderOptions(CLI::App& command, RenderOptions& options);

}  // namespace vhr::cli
