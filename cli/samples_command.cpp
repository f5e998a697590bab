// vhreplay-cli samples LOG [--format csv|jsonl]: every stored sample in list
// order, written in buffered pieces so the output of a huge log never sits in
// memory whole.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "cli/log_loading.h"
#include "cli/text_output.h"

namespace vhr::cli {
namespace {

// Output collects in memory until it reaches 64 KiB, then goes to the stream in one write.
constexpr size_t kFlushBytes = size_t{64} * 1024;

// The one place that fixes the columns and their order, for the CSV header,
// the CSV rows and the JSON keys alike.
template <typename Visit>
void ForEachField(const gameeventtype& s, Visit&& visit) {
  visit("time", s.time);
  visit("pid", s.pid);
  visit("x", s.x);
  visit("y", s.y);
  visit("z", s.z);
  visit("dir_x", s.dir.x);
  visit("dir_y", s.dir.y);
  visit("dir_z", s.dir.z);
  visit("up_x", s.up.x);
  visit("up_y", s.up.y);
  visit("up_z", s.up.z);
  visit("right_x", s.right.x);
  visit("right_y", s.right.y);
  visit("right_z", s.right.z);
  visit("fuel", s.fuel);
  visit("armour", s.armour);
  visit("eventCount", s.eventCount);
  visit("health", s.health);
  visit("ammo", s.ammo);
  visit("bombs", s.bombs);
  visit("gas", s.gas);
  visit("vehicle", s.vehicle);
  // Cast so the flag bits take the int32_t overloads and print as one integer.
  visit("flags", static_cast<int32_t>(s.flags));
}

void AppendValue(fmt::memory_buffer& out, int32_t value) {
  fmt::format_to(std::back_inserter(out), "{}", value);
}

void AppendValue(fmt::memory_buffer& out, float value) {
  AppendFloatText(out, value);
}

// JSON has no NaN or infinity, so those go in as the strings the CSV uses.
void AppendJsonValue(fmt::memory_buffer& out, int32_t value) {
  AppendValue(out, value);
}

void AppendJsonValue(fmt::memory_buffer& out, float value) {
  // Example: NaN becomes the JSON string "nan" and negative infinity becomes "-inf", while 1.5
  // stays the bare number 1.5.
  const bool quoted = !std::isfinite(value);
  if (quoted) out.push_back('"');
  AppendFloatText(out, value);
  if (quoted) out.push_back('"');
}

void AppendCsvHeader(fmt::memory_buffer& out) {
  const char* separator = "";
  // A default sample is passed only so the visitor sees each column name; its values are ignored.
  ForEachField(gameeventtype{}, [&](const char* name, auto) {
    fmt::format_to(std::back_inserter(out), "{}{}", separator, name);
    separator = ",";
  });
  out.push_back('\n');
}

void AppendCsvRow(fmt::memory_buffer& out, const gameeventtype& sample) {
  bool first = true;
  ForEachField(sample, [&](const char*, auto value) {
    if (!first) out.push_back(',');
    first = false;
    AppendValue(out, value);
  });
  out.push_back('\n');
}

void AppendJsonRow(fmt::memory_buffer& out, const gameeventtype& sample) {
  char separator = '{';
  ForEachField(sample, [&](const char* name, auto value) {
    // The separator starts as the opening brace, so the first key opens the object and each later
    // key is preceded by a comma.
    fmt::format_to(std::back_inserter(out), "{}\"{}\":", separator, name);
    separator = ',';
    AppendJsonValue(out, value);
  });
  out.push_back('}');
  out.push_back('\n');
}

void Flush(std::ostream& stream, fmt::memory_buffer& buffer) {
  // The cast is needed because write takes a signed count.
  stream.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  buffer.clear();
}

void WriteSamples(std::ostream& stream, const SampleList& samples, bool jsonl) {
  fmt::memory_buffer buffer;
  if (!jsonl) AppendCsvHeader(buffer);
  // Stops early once the stream reports failure, so a closed pipe ends the loop instead of
  // formatting the rest of the log.
  for (size_t i = 0; i < samples.Count() && stream; ++i) {
    if (jsonl) {
      AppendJsonRow(buffer, samples[i]);
    } else {
      AppendCsvRow(buffer, samples[i]);
    }
    // The check comes after a whole row, so each write ends on a row boundary and can exceed 64
    // KiB by up to one row.
    if (buffer.size() >= kFlushBytes) Flush(stream, buffer);
  }
  // Writes whatever is left, which for CSV on an empty list is the header alone.
  Flush(stream, buffer);
}

struct SamplesOptions {
  LogOptions log;
  std::string format = "csv";
};

}  // namespace

CommandRun SetUpSamplesCommand(CLI::App& command) {
  auto options = std::make_shared<SamplesOptions>();
  AddLogOptions(command, options->log);
  command.add_option("--format", options->format, "csv (with a header line) or jsonl")
      ->check(CLI::IsMember({"csv", "jsonl"}))
      ->capture_default_str();
  command.footer(
      "Floats are written as C's %.9g, NaN as nan and infinities as inf and -inf (JSON strings "
      "in jsonl); flags is the integer value of the sample's flag bits.");
  return [options](const CommandEnv& env) {
    LoadedLog loaded;
    // On a load failure the status is returned before any sample output.
    const int status = LoadLogIntoStore(options->log, env, nullptr, loaded);
    if (status != 0) return status;
    // jsonl is chosen only by that exact text; the check on --format leaves csv as the only other
    // value.
    WriteSamples(env.out, loaded.store.EventList, options->format == "jsonl");
    return 0;
  };
}

}  // namespace vhr::cli
