// Logs the game never writes, shared by the command-line and the viewer
// tests: each case places a log (and maybe a broken map) in a directory and
// says what a load of it must leave behind under the log rules.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "data/gameeventtype.h"

namespace vhr::test {

enum class SampleField { kTime, kPid, kX, kY, kZ, kHealth, kArmour, kEventCount };

// The column of the field in `vhreplay-cli samples` output.
const char* FieldName(SampleField field);
double FieldValue(const gameeventtype& sample, SampleField field);

struct ExpectedValue {
  size_t sample;  // index in the sample list
  SampleField field;
  double value;  // a NaN expects a NaN
};

// True when the two agree as values of the field, NaN matching NaN.
bool SameValue(SampleField field, double actual, double expected);

enum class LogPlace { kFile, kDirectory, kUnreadableFile };
enum class MapFault { kNone, kNotABitmap, kPixelsCutShort, kCutShortUndeclared, kHeaderOnly };
// Which file the user must be told about.
enum class Complaint { kNone, kLog, kMap };

struct HostileCase {
  std::string name;
  std::function<void(std::ostream&)> writeLog;
  LogPlace place = LogPlace::kFile;
  MapFault map = MapFault::kNone;

  bool opened = true;
  std::vector<std::string> eventLog;  // every line, as bytes of the log
  size_t samples = 0;
  std::vector<ExpectedValue> values;
  std::string total;  // the total-time read-out; unchecked when the log does not open
  std::vector<std::pair<int, std::string>> names;  // player slot, name bytes
  Complaint complaint = Complaint::kNone;
  std::vector<std::string> reasonWords;  // the complaint names the file and says these
};

const std::vector<HostileCase>& HostileCases();

// The file name the level of the map cases looks for.
const std::string& HostileMapFileName();

// Puts the case's log under dir and its map file (if any) in mapDir; returns
// the path to give as the log.
std::string PlaceHostileCase(const HostileCase& c, const std::filesystem::path& dir,
                             const std::filesystem::path& mapDir);

// Whether this process reads the file all the same (the super-user does,
// whatever the file's permissions say).
bool StillReadable(const std::string& path);

}  // namespace vhr::test
