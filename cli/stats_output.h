// The records of `vhreplay-cli stats`: one per (log, player), as one JSON
// array or as CSV rows, written a log at a time so that the output of many
// logs never sits in memory whole.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/player_stats.h"
#include "data/replay_store.h"

namespace vhr::cli {

// What one log contributes: its path as given, the player names after its
// load and its players' figures.
struct LogStats {
  std::string log;
  std::array<std::string, kPlayerSlots> names;
  std::vector<PlayerStats> players;
};

enum class StatsFormat { kJson, kCsv };

// JSON numbers read back as the same doubles (shortest round-trip form); a
// value that is not finite, and the name of an id outside 0 to 15, is null
// in JSON and an empty field in CSV.
class StatsWriter {
 public:
  StatsWriter(std::ostream& out, StatsFormat format);
  // The JSON array's opening or the CSV header.
  void Begin();
  void Write(const LogStats& log);
  // The JSON array's closing.
  void End();

 private:
  std::ostream& out_;
  StatsFormat format_;
  bool anyRecord_ = false;
};

}  // namespace vhr::cli
