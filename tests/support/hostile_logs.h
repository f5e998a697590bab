// Logs the game never writes, shared by the command-line and the viewer
// tests: each case places a log (and maybe a broken map) in a directory and
// says what a load of it must leave behind under the log rules.
#pragma once

#include <cstddef>
#include <cstdint>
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

enum class LogPlace {
  kFile,
  kDirectory,
  kUnreadableFile,
  kSymlinkToFile,
  kSymlinkLoop,
  kDeviceLink,  // a link to /dev/null
  kSocket,
  kFifo,  // made empty: the test writes the log into it, or sees that it is refused
};
enum class MapFault {
  kNone,
  kNotABitmap,
  kPixelsCutShort,
  kCutShortUndeclared,
  kHeaderOnly,
  kRunLengthCutShort,
  kTooLarge,
  kSymlinkLoop,
  kDeviceLink,
  kFifo,  // made empty, never written: a load must refuse it without waiting
};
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

  // Set for a log that vhreplay-cli reads but the viewer refuses (a FIFO):
  // the viewer's reason. The rest of the case is what the tool reads.
  std::string viewerRefuses;
};

const std::vector<HostileCase>& HostileCases();

// The case as the viewer's Open meets it: unchanged, or refused.
HostileCase AsTheViewerOpensIt(const HostileCase& c);

// The bytes of the case's log.
std::string LogBytes(const HostileCase& c);

// The file name the level of the map cases looks for.
const std::string& HostileMapFileName();

// An 8-bit run-length bitmap of two colours (black, green) with the codes
// given; its file and image sizes are left 0, as many writers leave them.
std::string RunLengthBitmapBytes(uint32_t width, uint32_t height, const std::string& codes);

// Puts the case's log under dir and its map file (if any) in mapDir; returns
// the path to give as the log. A FIFO is made empty, for the test to write
// into or to watch.
std::string PlaceHostileCase(const HostileCase& c, const std::filesystem::path& dir,
                             const std::filesystem::path& mapDir);

// Whether this process reads the file all the same (the super-user does,
// whatever the file's permissions say).
bool StillReadable(const std::string& path);

}  // namespace vhr::test
