// Writes realistic Vorhelm match logs: players moving over the level's map,
// vehicles, deaths, flag raids, joins, team chat, briefings and the engine's
// noise, in the game's line format with CR LF line ends. The same options and
// seed always give the same bytes.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace vhr::tools {

enum class LogFormat {
  kBlocks,    // one "pNr:" block per player and frame
  kNumbered,  // numbered position lines P0X: .. P9Z: (player ids 0 to 9)
  kMixed,     // both in one log: each frame, a random half of the players 0 to 9
              // numbered, the others in blocks
};

struct MatchOptions {
  uint64_t seed = 1;
  int players = 8;  // 1 to 16 (1 to 10 numbered)
  LogFormat format = LogFormat::kBlocks;
  int level = 128;
  double seconds = 180;    // match length when sizeBytes is 0
  uint64_t sizeBytes = 0;  // else: stop after the frame that reaches this size
  double interval = 1.0;   // seconds between two frames of player state
  // Engine chatter that no key matches, on average this many lines after
  // each player's state (0: only the occasional line of a plain log).
  double chatter = 0;
};

// Throws std::invalid_argument for options out of range. Returns the number
// of bytes written.
uint64_t GenerateMatch(const MatchOptions& options, std::ostream& out);

}  // namespace vhr::tools
