/*
 * Formats the stats records in two ways from one column list. ForEachSharedColumn feeds each
 * shared value to a visitor, and the overloads of AppendJson or AppendCsv, picked by the value's
 * type, write it. StatsWriter::Begin must run first and End last, with Write once per log in
 * between. anyRecord_ carries across Write calls so the JSON commas come out right across logs.
 * Each log's records are built in one string and written with one stream insertion.
 */
#include "cli/stats_output.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/text_output.h"

namespace vhr::cli {
namespace {

using Name = std::optional<std::string_view>;  // none for ids outside the name table

Name NameOf(const LogStats& log, int32_t id) {
  if (id < 0 || id >= kPlayerSlots) return std::nullopt;
  // The view points into log.names, so it lives only as long as the LogStats passed in.
  return log.names[static_cast<size_t>(id)];
}

// The one place that fixes the columns both forms share and their order;
// the JSON form adds time_by_vehicle, the CSV form its two sums.
template <typename Visit>
void ForEachSharedColumn(const LogStats& log, const PlayerStats& s, Visit&& visit) {
  visit("log", std::string_view(log.log));
  visit("id", s.id);
  visit("name", NameOf(log, s.id));
  visit("team", std::string_view(s.blueTeam ? "blue" : "red"));
  visit("samples", s.samples);
  visit("first_time", s.firstTime);
  visit("last_time", s.lastTime);
  visit("lowest_health", s.lowestHealth);
  visit("active_time", s.activeTime);
  visit("distance", s.distance);
  visit("top_speed", s.topSpeed);
  visit("flag_time", s.flagTime);
}

// Shortest text that reads back as the same double; empty for NaN and the
// infinities, which the caller writes its own way.
std::string NumberText(double value) {
  // fmt's default for a double is the shortest form that reads back exactly, so 0.1 prints as 0.1
  // rather than with all its binary digits.
  return std::isfinite(value) ? fmt::format("{}", value) : std::string();
}

void AppendJson(std::string& out, std::string_view text) {
  AppendJsonString(out, text);
}

void AppendJson(std::string& out, const Name& name) {
  if (name) {
    AppendJsonString(out, *name);
  } else {
    out += "null";
  }
}

void AppendJson(std::string& out, int32_t value) {
  out += fmt::format("{}", value);
}

void AppendJson(std::string& out, uint64_t value) {
  out += fmt::format("{}", value);
}

void AppendJson(std::string& out, double value) {
  const std::string text = NumberText(value);
  out += text.empty() ? "null" : text;
}

void AppendVehicleTimes(std::string& out, const std::vector<VehicleTime>& times) {
  out += '{';
  const char* separator = "";
  for (const VehicleTime& time : times) {
    out += separator;
    AppendJsonString(out, time.name);
    out += ": ";
    AppendJson(out, time.seconds);
    separator = ", ";
  }
  out += '}';
}

std::string JsonRecord(const LogStats& log, const PlayerStats& s) {
  std::string out = "  {";
  ForEachSharedColumn(log, s, [&out](const char* key, const auto& value) {
    out += fmt::format("\"{}\": ", key);
    AppendJson(out, value);
    // Every shared column is followed by a comma because time_by_vehicle always comes last.
    out += ", ";
  });
  out += "\"time_by_vehicle\": ";
  AppendVehicleTimes(out, s.timeByVehicle);
  return out + "}";
}

// RFC 4180: a field holding a separator, a quote or a line break is quoted,
// its quotes doubled.
void AppendCsv(std::string& out, std::string_view logText) {
  const std::string text = LogTextToUtf8(logText);
  // Example: a"b becomes "a""b", while text without those characters is copied as is after the
  // UTF-8 conversion.
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendCsv(std::string& out, const Name& name) {
  // An id with no name leaves the field empty, the same as a value that is not finite.
  if (name) AppendCsv(out, *name);
}

void AppendCsv(std::string& out, int32_t value) {
  out += fmt::format("{}", value);
}

void AppendCsv(std::string& out, uint64_t value) {
  out += fmt::format("{}", value);
}

void AppendCsv(std::string& out, double value) {
  out += NumberText(value);
}

std::string CsvHeader() {
  std::string out;
  // Empty records serve only to reach the keys; the visitor ignores the values.
  ForEachSharedColumn(LogStats{}, PlayerStats{}, [&out](const char* key, const auto&) {
    out += key;
    out += ',';
  });
  return out + "time_on_foot,time_in_vehicle\n";
}

std::string CsvRow(const LogStats& log, const PlayerStats& s) {
  std::string out;
  ForEachSharedColumn(log, s, [&out](const char*, const auto& value) {
    AppendCsv(out, value);
    out += ',';
  });
  AppendCsv(out, s.onFootTime);
  out += ',';
  AppendCsv(out, s.inVehicleTime);
  return out + "\n";
}

}  // namespace

StatsWriter::StatsWriter(std::ostream& out, StatsFormat format) : out_(out), format_(format) {}

void StatsWriter::Begin() {
  // The header is written even when no log yields a record.
  out_ << (format_ == StatsFormat::kJson ? "[" : CsvHeader());
}

void StatsWriter::Write(const LogStats& log) {
  std::string text;
  for (const PlayerStats& player : log.players) {
    if (format_ == StatsFormat::kJson) {
      // The comma goes before each record but the first, so the array ends without a dangling
      // comma.
      text += anyRecord_ ? ",\n" : "\n";
      text += JsonRecord(log, player);
    } else {
      text += CsvRow(log, player);
    }
    anyRecord_ = true;
  }
  out_ << text;
}

void StatsWriter::End() {
  // With no records the output is [] plus a newline; CSV needs no closing.
  if (format_ == StatsFormat::kJson) out_ << (anyRecord_ ? "\n]\n" : "]\n");
}

}  // namespace vhr::cli
