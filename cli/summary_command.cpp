// vhreplay-cli summary LOG: what a load leaves behind, as one JSON object.
#include <CLI/CLI.hpp>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "cli/log_loading.h"
#include "cli/text_output.h"

namespace vhr::cli {
namespace {

// Just enough per id for one summary line; the times are printed as the same %.9g text as the
// samples.
struct PlayerStats {
  size_t samples = 0;
  float firstTime = 0;  // of its first sample in list order
  float lastTime = 0;   // of its last sample in list order
};

// Keyed by any id a log may carry, not only 0 to 15. Those are counted in
// an array first: a map lookup for every sample of a long log costs more
// than the rest of the summary.
std::map<int32_t, PlayerStats> CollectPlayers(const SampleList& samples) {
  std::array<PlayerStats, kPlayerSlots> usual{};
  std::map<int32_t, PlayerStats> players;
  for (size_t i = 0; i < samples.Count(); ++i) {
    const gameeventtype& sample = samples[i];
    // Casting to unsigned sends negative ids past the array: pid 3 lands in usual[3], while pid -1
    // becomes 4294967295 and pid 20 stays 20, so both of those go to the map.
    const auto slot = static_cast<uint32_t>(sample.pid);
    PlayerStats* stats = slot < usual.size() ? &usual[slot] : &players[sample.pid];
    // A count of 0 marks the first sample of that id, so firstTime is set once and lastTime on
    // every sample.
    if (stats->samples == 0) stats->firstTime = sample.time;
    stats->lastTime = sample.time;
    ++stats->samples;
  }
  for (size_t id = 0; id < usual.size(); ++id) {
    // Ids in the array never reached the map, so emplace always inserts. The map's order then
    // lists every id increasing, negative ids first.
    if (usual[id].samples != 0) players.emplace(static_cast<int32_t>(id), usual[id]);
  }
  return players;
}

void AppendTime(std::string& out, float time) {
  // Times are JSON strings so that NaN and the infinities, which JSON numbers cannot hold, still
  // come out as nan or inf.
  AppendJsonString(out, FloatText(time));
}

void AppendSampleTimes(std::string& out, const SampleList& samples) {
  out += "  \"first_time\": ";
  // These are the list's first and last samples in order, not its smallest and largest times.
  if (samples.Empty()) {
    out += "null,\n  \"last_time\": null,\n";
    return;
  }
  AppendTime(out, samples.First().time);
  out += ",\n  \"last_time\": ";
  AppendTime(out, samples.Last().time);
  out += ",\n";
}

void AppendMapFile(std::string& out, const LoadedLog& loaded) {
  const int32_t index = loaded.store.MapIndex;
  out += "  \"map_file\": ";
  // A MapIndex outside the map table, such as -1, gives null instead of reading out of range.
  if (index >= 0 && index < kMapCount) {
    AppendJsonString(out, loaded.maps[static_cast<size_t>(index)].fileName);
  } else {
    out += "null";
  }
  out += ",\n";
}

void AppendNames(std::string& out, const ReplayStore& store) {
  out += "  \"names\": [";
  const char* separator = "";
  // Every name slot is printed, empty ones included, so a name's position in the array is the
  // player id.
  for (const std::string& name : store.PlayerNames) {
    out += separator;
    AppendJsonString(out, name);
    separator = ", ";
  }
  out += "],\n";
}

void AppendPlayer(std::string& out, int32_t id, const PlayerStats& stats,
                  const ReplayStore& store) {
  out += fmt::format("    {{\"id\": {}, \"name\": ", id);
  if (id >= 0 && id < kPlayerSlots) {
    AppendJsonString(out, store.PlayerNames[static_cast<size_t>(id)]);
  } else {
    out += "null";
  }
  out += fmt::format(", \"samples\": {}, \"first_time\": ", stats.samples);
  AppendTime(out, stats.firstTime);
  out += ", \"last_time\": ";
  AppendTime(out, stats.lastTime);
  out += "}";
}

void AppendPlayers(std::string& out, const ReplayStore& store) {
  const std::map<int32_t, PlayerStats> players = CollectPlayers(store.EventList);
  // Handled apart so that an empty list prints as [] on one line rather than as brackets on two
  // lines.
  if (players.empty()) {
    out += "  \"players\": []\n";
    return;
  }
  out += "  \"players\": [\n";
  const char* separator = "";
  for (const auto& [id, stats] : players) {
    out += separator;
    AppendPlayer(out, id, stats, store);
    separator = ",\n";
  }
  out += "\n  ]\n";
}

std::string SummaryJson(const LoadedLog& loaded) {
  const ReplayStore& store = loaded.store;
  std::string out = "{\n";
  out += fmt::format("  \"samples\": {},\n", store.EventList.Count());
  // events counts the stored event line positions, not the samples.
  out += fmt::format("  \"events\": {},\n", store.EventLinePositions.size());
  out += fmt::format("  \"level\": {},\n", store.LevelNo);
  out += fmt::format("  \"map_index\": {},\n", store.MapIndex);
  AppendMapFile(out, loaded);
  AppendSampleTimes(out, store.EventList);
  out += "  \"total\": ";
  AppendJsonString(out, loaded.result.totalText);
  out += ",\n";
  AppendNames(out, store);
  AppendPlayers(out, store);
  out += "}\n";
  return out;
}

}  // namespace

CommandRun SetUpSummaryCommand(CLI::App& command) {
  auto options = std::make_shared<LogOptions>();
  AddLogOptions(command, *options);
  command.footer(
      "Keys: samples, events, level, map_index, map_file, first_time, last_time, total, names, "
      "players (id, name, samples, first_time, last_time). Times are %.9g text.");
  return [options](const CommandEnv& env) {
    LoadedLog loaded;
    // A failed load returns its status before any JSON is written.
    const int status = LoadLogIntoStore(*options, env, nullptr, loaded);
    if (status != 0) return status;
    env.out << SummaryJson(loaded);
    return 0;
  };
}

}  // namespace vhr::cli
