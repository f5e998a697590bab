// vhreplay-cli stats LOG...: figures per player over many logs, read in
// parallel and written in the order the logs were given.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/log_loading.h"
#include "cli/ordered_jobs.h"
#include "cli/player_stats.h"
#include "cli/stats_output.h"

namespace vhr::cli {
namespace {

constexpr double kDefaultGapSeconds = 5;
constexpr int kMaxJobs = 1024;
// Logs taken ahead of the one being written, per job: enough that a long
// log does not leave the other jobs idle, few enough that waiting figures
// stay small.
constexpr size_t kLogsAheadPerJob = 4;

struct StatsOptions {
  std::vector<std::string> logs;
  std::string format = "json";
  int jobs = DefaultJobCount();
  double gap = kDefaultGapSeconds;
};

// What one log's job hands back: its figures, or the lines that tell why
// there are none.
struct LogOutcome {
  int status = 0;
  LogStats stats;
  std::string errors;  // error lines, already in the tool's voice
};

// Loads one log without its map, takes its figures in one pass and lets
// the samples go before the figures wait for their turn.
LogOutcome ReadLogStats(const std::string& path, const StatsOptions& o, const CommandEnv& env) {
  std::ostringstream errors;
  std::ostream noOutput(nullptr);
  const CommandEnv jobEnv{noOutput, errors, env.exeDir};
  LogOutcome outcome;
  auto loaded = std::make_unique<LoadedLog>();
  outcome.status =
      LoadLogIntoStore(LogOptions{path, {}}, jobEnv, nullptr, *loaded, MapBitmaps::kSkipped);
  if (outcome.status == 0) {
    outcome.stats.log = path;
    outcome.stats.names = loaded->store.PlayerNames;
    outcome.stats.players = ComputePlayerStats(loaded->store.EventList, o.gap);
  }
  outcome.errors = errors.str();
  return outcome;
}

int RunStats(const StatsOptions& o, const CommandEnv& env) {
  StatsWriter writer(env.out, o.format == "csv" ? StatsFormat::kCsv : StatsFormat::kJson);
  writer.Begin();
  int status = 0;
  RunInOrder<LogOutcome>(
      o.logs.size(), o.jobs, kLogsAheadPerJob * static_cast<size_t>(o.jobs),
      [&](size_t i) { return ReadLogStats(o.logs[i], o, env); },
      [&](size_t, LogOutcome& outcome) {
        env.err << outcome.errors;
        if (outcome.status != 0) {
          status = outcome.status;
          return;
        }
        writer.Write(outcome.stats);
        env.out.flush();
      });
  writer.End();
  return status;
}

void AddGapOption(CLI::App& command, StatsOptions& o) {
  command
      .add_option_function<double>(
          "--gap",
          [&o](double seconds) {
            if (!std::isfinite(seconds) || seconds < 0) {
              throw CLI::ValidationError("--gap", "must be a number of seconds, 0 or more");
            }
            o.gap = seconds;
          },
          fmt::format("Longest step between two samples of a player that counts as presence; a "
                      "longer one is an absence (default {})",
                      kDefaultGapSeconds))
      ->type_name("SECONDS");
}

}  // namespace

CommandRun SetUpStatsCommand(CLI::App& command) {
  auto options = std::make_shared<StatsOptions>();
  command.add_option("LOG", options->logs, "The game logs to read (files, FIFOs or pipes)")
      ->required();
  command.add_option("--format", options->format, "json (one array) or csv (with a header line)")
      ->check(CLI::IsMember({"json", "csv"}))
      ->capture_default_str();
  command.add_option("--jobs", options->jobs, "Logs read at a time (default: the number of cores)")
      ->type_name("N")
      ->check(CLI::Range(1, kMaxJobs));
  AddGapOption(command, *options);
  command.footer(
      "One record per log and player id with samples, logs in the order given, ids increasing. "
      "Keys: log, id, name (null outside 0 to 15), team (of the last sample), samples, "
      "first_time, last_time, lowest_health, active_time, distance, top_speed, flag_time, "
      "time_by_vehicle (seconds by vehicle name, \"on foot\" without one); CSV has time_on_foot "
      "and time_in_vehicle instead of time_by_vehicle. A pair of consecutive samples of a "
      "player counts when the time, x and z of both are finite and the time goes on by 0 to "
      "--gap seconds; active_time, distance (in x and z), top_speed (distance per second), "
      "flag_time and the vehicle times sum over counted pairs. Numbers are shortest "
      "round-trip doubles; values that are not finite are null in JSON and empty in CSV. Map "
      "bitmaps are not loaded. A log that cannot be read is told on stderr, the others are "
      "still reported, and the exit status is 1.");
  return [options](const CommandEnv& env) { return RunStats(*options, env); };
}

}  // namespace vhr::cli
