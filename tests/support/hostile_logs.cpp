/*
 * Builds the table of hostile log cases and lays each one out on disk. Each builder fills a
 * HostileCase with a writer for the log bytes, where the log goes, an optional map fault and what
 * a load must leave behind, such as event-log lines, sample values, the total and a complaint.
 * MakeCases gathers them once behind HostileCases. PlaceHostileCase then puts the map file and the
 * log in place through PlaceMap and PlaceLog. The map payloads are little-endian bitmaps built by
 * AppendLe, and some are cut short on purpose.
 */
#include "support/hostile_logs.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace vhr::test {
namespace {

namespace fs = std::filesystem;

// Expected values that no literal in the case tables can spell; the two int32 limits are what
// health is expected to hold after an overflowing text value.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();
constexpr double kIntMin = std::numeric_limits<int32_t>::min();

using Lines = std::vector<std::string>;

// The event log a successful load writes: "Open File", the event lines given, "Entries:" with the
// sample count, then "Closing". Frame({}, 0) is therefore the four-line log of an empty file.
Lines Frame(const Lines& written, size_t samples) {
  Lines log = {"Open File"};
  log.insert(log.end(), written.begin(), written.end());
  log.insert(log.end(), {"Entries:", std::to_string(samples), "Closing"});
  return log;
}

// The bytes are moved into the lambda, so the writer stays valid after the case is copied into the
// static table, and each call writes the same bytes again.
std::function<void(std::ostream&)> Text(std::string bytes) {
  return [bytes = std::move(bytes)](std::ostream& out) { out << bytes; };
}

// Every byte value many times over, NULs among them, from a fixed seed.
std::string Garbage(size_t size) {
  // A fixed seed means every run and every test program sees the same bytes. Each step advances a
  // 32-bit linear congruential state, and its top byte becomes the next character.
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// Writes 6 bytes of key, 100 blocks of 1 MiB of 'x' and then a second key, with no newline
// anywhere. The case expects pid 1 and z 7 from the opening key only.
void WriteUnbrokenLine(std::ostream& out) {
  constexpr size_t kMiB = size_t{1} << 20;
  const std::string block(kMiB, 'x');
  out << "P1Z: 7";
  for (int i = 0; i < 100; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
  // Still the same line, so it is never handled.
  out << "P2Z: 9";
}

// Takes an inclusive range, so HighBytes(0x80, 0xFF) gives 128 bytes. The loop variable is
// unsigned, so last must stay below its maximum or the loop never ends.
std::string HighBytes(unsigned first, unsigned last) {
  std::string bytes;
  for (unsigned b = first; b <= last; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Writes the low `bytes` bytes of value, least significant first, which is the byte order of every
// header field in a BMP.
void AppendLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit uncompressed bitmap of 32 by 16 pixels; declaredSize goes into
// the file header's size field (0 is allowed there and common).
std::string Bitmap(bool declareSize) {
  // Each row is padded to a multiple of 4 bytes: (32 * 3 + 3) / 4 * 4 = 96. The full file is
  // therefore 54 + 96 * 16 = 1590 bytes, which is the value the size field gets when it is
  // declared.
  constexpr uint32_t kWidth = 32, kHeight = 16, kHeaders = 54;
  constexpr uint32_t kRow = (kWidth * 3 + 3) / 4 * 4;
  const uint32_t size = kHeaders + kRow * kHeight;
  std::string bmp = "BM";
  // Only this field depends on declareSize. kCutShortUndeclared uses it so that a truncation is
  // noticed from the header size or the pixel count, not from the file size alone.
  AppendLe(bmp, declareSize ? size : 0, 4);
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, kHeaders, 4);
  AppendLe(bmp, 40, 4);
  AppendLe(bmp, kWidth, 4);
  AppendLe(bmp, kHeight, 4);
  AppendLe(bmp, 1, 2);   // planes
  AppendLe(bmp, 24, 2);  // bits per pixel
  AppendLe(bmp, 0, 4);   // uncompressed
  // The image size is always declared, even when the file size field is 0.
  AppendLe(bmp, kRow * kHeight, 4);
  for (int i = 0; i < 4; ++i) AppendLe(bmp, 0, 4);
  // Pixel rows are written after the headers, each byte the same, so any truncated read stops
  // inside the pixel data.
  bmp.append(kRow * kHeight, '\x50');
  return bmp;
}

std::string MapBytes(MapFault fault) {
  switch (fault) {
    case MapFault::kRunLengthCutShort:  // two of 16 rows, then the file ends
      return RunLengthBitmapBytes(32, 16, std::string("\x20\x01\x00\x00\x20\x01\x00\x00", 8));
    case MapFault::kTooLarge:  // an end-of-bitmap code at once: a valid, tiny file
      return RunLengthBitmapBytes(10000, 9000, std::string("\x00\x01", 2));
    case MapFault::kNotABitmap:
      return "SetScriptPath Level128\\Scripts\\\n";
    case MapFault::kPixelsCutShort:
      // Keeps the 54 header bytes and exactly five of the sixteen 96-byte rows.
      return Bitmap(true).substr(0, 54 + 96 * 5);
    case MapFault::kCutShortUndeclared:
      return Bitmap(false).substr(0, 54 + 96 * 5);
    case MapFault::kHeaderOnly:
      // Twenty bytes end inside the info header, before the width and height are complete.
      return Bitmap(true).substr(0, 20);
    case MapFault::kNone:
    case MapFault::kSymlinkLoop:
    case MapFault::kDeviceLink:
    case MapFault::kFifo:
      // These faults are placed as links or FIFOs, not as bytes, so PlaceMap never asks for their
      // contents.
      break;
  }
  return {};
}

// A level-128 script line, a time and one position line, with CRLF endings. Every map case shares
// it, so the only difference between them is the map file.
constexpr const char* kLevelLog = "SetScriptPath Level128\\Scripts\\\r\ntime: 4\r\nP1Z: 1\r\n";

HostileCase MapCase(std::string name, MapFault fault, std::string reason) {
  HostileCase c;
  c.name = std::move(name);
  c.writeLog = Text(kLevelLog);
  c.map = fault;
  c.eventLog = Frame({"Level No:", "128"}, 1);
  c.samples = 1;
  // The single sample from "P1Z: 1" is expected to load whatever is wrong with the map; only the
  // complaint is about the map.
  c.values = {{0, SampleField::kPid, 1}, {0, SampleField::kZ, 1}};
  c.total = "0";
  c.complaint = Complaint::kMap;
  c.reasonWords = {std::move(reason)};
  return c;
}

// A log that cannot be opened leaves only the two-line event log and no samples. total stays empty
// because the header leaves it unchecked when opened is false.
HostileCase UnopenableCase(std::string name, LogPlace place, std::string reason) {
  HostileCase c;
  c.name = std::move(name);
  c.writeLog = Text("P1Z: 1\r\n");
  c.place = place;
  c.opened = false;
  c.eventLog = {"Open File", "Error Opening File"};
  c.complaint = Complaint::kLog;
  c.reasonWords = {std::move(reason)};
  return c;
}

// Each byte string here is expected to yield no samples and a total of "0".
HostileCase EmptyOf(std::string name, std::string bytes) {
  HostileCase c;
  c.name = std::move(name);
  c.writeLog = Text(std::move(bytes));
  c.eventLog = Frame({}, 0);
  c.total = "0";
  return c;
}

HostileCase BinaryGarbage() {
  HostileCase c;
  c.name = "BinaryGarbageWithNuls";
  // NUL ends a line like any control character, so the keyed lines between
  // the NULs still count.
  c.writeLog =
      Text(Garbage(64 * 1024) + std::string("\0P3X: 1\0P3Y: 2\0\0P3Z: 3\0", 24) + Garbage(1024));
  c.eventLog = Frame({}, 1);
  c.samples = 1;
  // The three keyed lines add up to one sample for player 3.
  c.values = {{0, SampleField::kPid, 3},
              {0, SampleField::kX, 1},
              {0, SampleField::kY, 2},
              {0, SampleField::kZ, 3}};
  c.total = "0";
  return c;
}

HostileCase HundredMegabytesWithoutNewline() {
  HostileCase c;
  c.name = "HundredMegabytesWithoutNewline";
  c.writeLog = WriteUnbrokenLine;
  c.eventLog = Frame({}, 1);
  c.samples = 1;
  c.values = {{0, SampleField::kPid, 1}, {0, SampleField::kZ, 7}};
  c.total = "0";
  return c;
}

HostileCase LongLines() {
  constexpr size_t kLength = 10000;
  // Pads each line to 10000 characters and adds CRLF, so every line is far longer than what is
  // kept.
  const auto padded = [&](std::string start, char fill) {
    start.resize(kLength, fill);
    return start + "\r\n";
  };
  const std::string chat = " From Team member ";
  HostileCase c;
  c.name = "TenThousandCharacterLines";
  // The line keeps 399 characters, so "1" and 393 zeros overflow to
  // infinity; message texts and the chat line keep 99.
  c.writeLog = Text(padded("P_X: 1", '0') + padded("P4Y: 3 ", 'y') +
                    padded("Setting up:" + chat, 'm') + padded("", 'c') + padded("P4Z: 0.5", 'z'));
  // The expected event line keeps the chat prefix padded with 'm' up to 99 characters, then the
  // quoted team message cut to 99 'c' characters.
  c.eventLog = Frame({"#   1 (0.0secs) " + chat + std::string(99 - chat.size(), 'm') + " '" +
                      std::string(99, 'c') + "'"},
                     1);
  c.samples = 1;
  c.values = {{0, SampleField::kPid, 4},
              {0, SampleField::kX, kInf},
              {0, SampleField::kY, 3},
              {0, SampleField::kZ, 0.5},
              {0, SampleField::kEventCount, 1}};
  c.total = "0";
  return c;
}

HostileCase HighBytesAndBraces() {
  HostileCase c;
  c.name = "HighBytesAndBracesInNamesAndMessages";
  c.writeLog = Text(
      "pNr: 0\r\n"
      "Setting up: J\xF6rg{|}~ has joined the game\r\n"
      "\xE9\xE9\xE9\r\n"
      "pNr: 1\r\n"
      "Setting up: From Team member \xC9lo\xEFse\r\n"
      "Ren\xC3\xA9~} has joined the game\r\n"
      "Setting up: " +
      HighBytes(0x80, 0xFF) +
      "\r\n"
      "P_Y: 1\r\n"
      "pNr: 2\r\n");
  // The event text is a leading space followed by the 128 high bytes, cut to 99 characters. 0x80
  // through 0xE1 is 98 bytes, and with the space that makes 99.
  c.eventLog = Frame({"#   1 (0.0secs)  J\xF6rg{|}~ has joined the game",
                      "#   2 (0.0secs)  From Team member \xC9lo\xEFse 'Ren\xC3\xA9~} has joined "
                      "the game'",
                      "#   3 (0.0secs)  " + HighBytes(0x80, 0xE1)},
                     2);
  c.samples = 2;
  c.values = {{0, SampleField::kPid, 0},
              {0, SampleField::kEventCount, 1},
              {1, SampleField::kPid, 1},
              {1, SampleField::kY, 1},
              {1, SampleField::kEventCount, 3}};
  c.total = "0";
  // The first name keeps the space that follows the colon, while the team-chat name is the quoted
  // line that follows it.
  c.names = {{1, " J\xF6rg{|}~"}, {2, "Ren\xC3\xA9~}"}};
  return c;
}

HostileCase ControlCharacters() {
  HostileCase c;
  c.name = "ControlCharacters";
  c.writeLog = Text(
      "pNr: 1\x01Hel: 5\x02"
      "Arm: 0.5\x1B\x7FP_Y: 3\x0BSetting up: \x1B[31mred\x1B[0m\x08\x0CpNr: 2\x07"
      "time: 3\rP2Z: 1\r");
  // The colour codes and control bytes leave an empty message text after the two spaces.
  c.eventLog = Frame({"#   1 (0.0secs)  "}, 2);
  c.samples = 2;
  c.values = {{0, SampleField::kPid, 1},      {0, SampleField::kHealth, 5},
              {0, SampleField::kArmour, 0.5}, {0, SampleField::kY, 3},
              {1, SampleField::kPid, 2},      {1, SampleField::kTime, 3}};
  // The second sample's time is 3 and the first has none, so the expected total is 3.
  c.total = "3";
  return c;
}

// Values that are no number, NaN, infinities and 1e39 (beyond float) in
// player number, health and position lines. A player number that cannot be
// an id leaves no player, so the block after it is not stored.
HostileCase NumbersThatAreNotNumbers() {
  HostileCase c;
  c.name = "NumbersThatAreNotNumbers";
  c.writeLog = Text(
      "pNr: 1\nHel: 50\nP_X: nan\nP_Y: 1\nP_Z: inf\n"
      "pNr:\n"  // stores sample 0, then no player
      "Hel: 1e39\nP_Y: 2\npNr: 2\nHel:\nP_X: 1e39\nP_Y: -inf\nP_Z:\n"
      "pNr: nan\n"  // stores sample 1
      "P_Y: 3\npNr: inf\nP_Y: 4\npNr: 1e39\nP_Y: 5\npNr: -1e39\n"
      "Hel: nan\nHel: -inf\n"
      "P5X:\nP5Y: nan\nP5Z: 3\n"  // height NaN: not stored
      "P5Y: 1e39\nP5Z:\n"         // stores sample 2
      "P6Y: -1e39\nP6Z: -NAN\n"   // stores sample 3
      "P7Y: NaN(123)\nP7Z: INFINITY\n");
  c.eventLog = Frame({}, 4);
  c.samples = 4;
  // The -1e39 written for sample 2's health is expected as the int32 minimum, and 1e39 for sample
  // 1 as the maximum. Positions overflow to infinities instead.
  c.values = {
      {0, SampleField::kPid, 1},          {0, SampleField::kHealth, 50},
      {0, SampleField::kX, kNaN},         {0, SampleField::kY, 1},
      {0, SampleField::kZ, kInf},         {1, SampleField::kPid, 2},
      {1, SampleField::kHealth, kIntMax}, {1, SampleField::kX, kInf},
      {1, SampleField::kY, -kInf},        {1, SampleField::kZ, kInf},
      {2, SampleField::kPid, 5},          {2, SampleField::kHealth, kIntMin},
      {2, SampleField::kY, kInf},         {2, SampleField::kZ, 3},
      {3, SampleField::kPid, 6},          {3, SampleField::kY, -kInf},
      {3, SampleField::kZ, kNaN},
  };
  c.total = "0";
  return c;
}

HostileCase HeightsOfMinus100000() {
  HostileCase c;
  c.name = "HeightsOfExactlyMinus100000";
  c.writeLog = Text(
      "P1X: 1\nP1Y: -100000\nP1Z: 1\n"
      "P1Y: -100000.0\nP1Z: 2\n"
      "P1Y: -1e5\nP1Z: 3\n"
      "P1Y: -100000.001\nP1Z: 4\n"  // the same float
      "pNr: 2\nP_Y: -100000\npNr: 3\n"
      "P_Y: -99999.99\npNr: 4\n"
      "P4Y: -100001\nP4Z: 5\n");
  c.eventLog = Frame({}, 2);
  c.samples = 2;
  // Only the -99999.99 height and the -100001 height survive. Every spelling of exactly -100000
  // drops its sample, and so does -100000.001, which rounds to the same float.
  c.values = {{0, SampleField::kPid, 3},
              {0, SampleField::kY, static_cast<double>(-99999.99f)},
              {1, SampleField::kPid, 4},
              {1, SampleField::kY, -100001}};
  c.total = "0";
  return c;
}

HostileCase TimesGoingBackwards() {
  HostileCase c;
  c.name = "TimesThatGoBackwards";
  c.writeLog = Text("time: 100\nP1Z: 0\ntime: 50\nSetting up: back\nP2Z: 0\ntime: 75.5\nP1Z: 0\n");
  // The event's time stamp is that of the time line before it, 50, and not the largest time seen
  // so far.
  c.eventLog = Frame({"#   1 (50.0secs)  back"}, 3);
  c.samples = 3;
  c.values = {{0, SampleField::kTime, 100},
              {1, SampleField::kTime, 50},
              {2, SampleField::kTime, 75.5},
              {2, SampleField::kEventCount, 1}};
  // The total is the last time minus the first: 75.5 - 100 = -24.5. It is not clamped at zero.
  c.total = "-24.5";
  return c;
}

HostileCase MessageWithoutColon() {
  HostileCase c;
  c.name = "MessageWithoutColon";
  // Without a colon the message text is the whole line.
  c.writeLog = Text("pNr: 0\nSetting up Bob has joined the game\nSetting up\n");
  c.eventLog = Frame(
      {"#   1 (0.0secs) Setting up Bob has joined the game", "#   2 (0.0secs) Setting up"}, 0);
  c.total = "0";
  // With no colon, the name is taken as everything up to " has joined".
  c.names = {{1, "Setting up Bob"}};
  return c;
}

HostileCase TeamChatAtTheEnd(std::string name, std::string ending) {
  HostileCase c;
  c.name = std::move(name);
  c.writeLog = Text("P1Z: 1\nSetting up: From Team member Bob" + ending);
  // The expected event line has empty quotes, since no line follows to be the team message.
  c.eventLog = Frame({"#   1 (0.0secs)  From Team member Bob ''"}, 1);
  c.samples = 1;
  c.total = "0";
  return c;
}

HostileCase SymlinkToFile() {
  HostileCase c;
  c.name = "LogThroughASymbolicLink";
  c.writeLog = Text("P1Z: 1\r\n");
  c.place = LogPlace::kSymlinkToFile;
  c.eventLog = Frame({}, 1);
  c.samples = 1;
  c.total = "0";
  return c;
}

// The tool reads a FIFO as a log (a shell's <(zcat log.gz)); the viewer
// opens files only, and a FIFO without a writer would hang it.
HostileCase FifoAsLog() {
  // Reuses the file case's expectations, because the tool reads the FIFO's bytes as it would read
  // a file.
  HostileCase c = SymlinkToFile();
  c.name = "FifoAsLog";
  c.place = LogPlace::kFifo;
  c.viewerRefuses = "not a regular file";
  return c;
}

std::vector<HostileCase> MakeCases() {
  return {
      EmptyOf("EmptyFile", ""),
      EmptyOf("OnlyWhitespace", "  \t \r\n\r\n \v\f\t\n   "),
      BinaryGarbage(),
      HundredMegabytesWithoutNewline(),
      LongLines(),
      HighBytesAndBraces(),
      ControlCharacters(),
      NumbersThatAreNotNumbers(),
      HeightsOfMinus100000(),
      TimesGoingBackwards(),
      MessageWithoutColon(),
      TeamChatAtTheEnd("TeamChatLastWithoutNewline", ""),
      TeamChatAtTheEnd("TeamChatLastBeforeBlankLines", "\r\n\r\n  \r\n"),
      UnopenableCase("DirectoryAsLog", LogPlace::kDirectory, "Is a directory"),
      UnopenableCase("LogWithoutReadPermission", LogPlace::kUnreadableFile, "Permission denied"),
      UnopenableCase("LogInASymbolicLinkLoop", LogPlace::kSymlinkLoop,
                     "Too many levels of symbolic links"),
      UnopenableCase("DeviceAsLog", LogPlace::kDeviceLink, "not a regular file"),
      UnopenableCase("SocketAsLog", LogPlace::kSocket, "not a regular file"),
      SymlinkToFile(),
      FifoAsLog(),
      MapCase("MapThatIsText", MapFault::kNotABitmap, "not a readable bitmap"),
      MapCase("MapWithPixelsCutShort", MapFault::kPixelsCutShort, "cut short"),
      MapCase("MapCutShortWithoutDeclaredSize", MapFault::kCutShortUndeclared, "cut short"),
      MapCase("MapOfAHeaderOnly", MapFault::kHeaderOnly, "not a readable bitmap"),
      MapCase("MapWithRunLengthPixelsCutShort", MapFault::kRunLengthCutShort, "cut short"),
      MapCase("MapTooLarge", MapFault::kTooLarge,
              "too large: 10000 x 9000 pixels, the limit is 67108864 pixels"),
      MapCase("MapInASymbolicLinkLoop", MapFault::kSymlinkLoop,
              "Too many levels of symbolic links"),
      MapCase("DeviceAsMap", MapFault::kDeviceLink, "not a regular file"),
      MapCase("FifoAsMap", MapFault::kFifo, "not a regular file"),
  };
}

void WriteFile(const fs::path& path, const std::function<void(std::ostream&)>& write) {
  // Binary mode keeps CR bytes and NULs as given. The check comes after close so that a failed
  // final flush is caught too.
  std::ofstream out(path, std::ios::binary);
  write(out);
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A socket's name stays in the directory after the socket is closed.
void PlaceSocket(const fs::path& path) {
  // bind makes the socket node in the directory, and that node is all the case needs, so the
  // socket is closed at once.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  // The address was zeroed, so a name shorter than sun_path stays NUL-terminated. A name of
  // exactly sun_path's size is refused as well.
  if (name.size() >= sizeof address.sun_path) throw std::runtime_error("too long for a socket");
  std::copy(name.begin(), name.end(), address.sun_path);
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  if (!bound) throw std::runtime_error("cannot bind " + name);
}

void PlaceFifo(const fs::path& path) {
  // Unlike FifoWriter, this throws even when the path already exists, so a case never reuses a
  // FIFO left from an earlier run.
  if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + path.string());
}

void PlaceMap(MapFault fault, const fs::path& path) {
  switch (fault) {
    case MapFault::kNone:
      return;
    case MapFault::kSymlinkLoop:
      // A link to itself, so any open that follows links fails with too many levels of symbolic
      // links.
      fs::create_symlink(path, path);
      return;
    case MapFault::kDeviceLink:
      fs::create_symlink("/dev/null", path);
      return;
    case MapFault::kFifo:
      PlaceFifo(path);
      return;
    default:
      // Every remaining fault is a byte payload from MapBytes.
      WriteFile(path, Text(MapBytes(fault)));
  }
}

void PlaceLog(const HostileCase& c, const fs::path& log) {
  switch (c.place) {
    case LogPlace::kDirectory:
      fs::create_directories(log);
      break;
    case LogPlace::kUnreadableFile:
      WriteFile(log, c.writeLog);
      // No permission bits at all. A process that reads the file all the same is detected with
      // StillReadable.
      fs::permissions(log, fs::perms::none);
      break;
    case LogPlace::kFile:
      WriteFile(log, c.writeLog);
      break;
    case LogPlace::kSymlinkToFile:
      // The real file gets a ".target" suffix and the log path is a link to it, so a load must
      // follow the link to reach the bytes.
      WriteFile(fs::path(log) += ".target", c.writeLog);
      fs::create_symlink(fs::path(log) += ".target", log);
      break;
    case LogPlace::kSymlinkLoop:
      fs::create_symlink(log, log);
      break;
    case LogPlace::kDeviceLink:
      fs::create_symlink("/dev/null", log);
      break;
    case LogPlace::kSocket:
      PlaceSocket(log);
      break;
    case LogPlace::kFifo:
      PlaceFifo(log);
      break;
  }
}

}  // namespace

const char* FieldName(SampleField field) {
  switch (field) {
    case SampleField::kTime:
      return "time";
    case SampleField::kPid:
      return "pid";
    case SampleField::kX:
      return "x";
    case SampleField::kY:
      return "y";
    case SampleField::kZ:
      return "z";
    case SampleField::kHealth:
      return "health";
    case SampleField::kArmour:
      return "armour";
    case SampleField::kEventCount:
      return "eventCount";
  }
  return "";
}

double FieldValue(const gameeventtype& sample, SampleField field) {
  switch (field) {
    case SampleField::kTime:
      return sample.time;
    case SampleField::kPid:
      return sample.pid;
    case SampleField::kX:
      return sample.x;
    case SampleField::kY:
      return sample.y;
    case SampleField::kZ:
      return sample.z;
    case SampleField::kHealth:
      return sample.health;
    case SampleField::kArmour:
      return sample.armour;
    case SampleField::kEventCount:
      return sample.eventCount;
  }
  return kNaN;
}

bool SameValue(SampleField field, double actual, double expected) {
  // An expected NaN matches only a NaN, and a NaN actual never equals a numeric expectation,
  // because NaN compares unequal.
  if (std::isnan(expected)) return std::isnan(actual);
  switch (field) {
    case SampleField::kPid:
    case SampleField::kHealth:
    case SampleField::kEventCount:
      // Integer fields are compared exactly. Their doubles come from integers, so no rounding is
      // involved.
      return actual == expected;
    default:
      // Floats are stored and written in single precision.
      return static_cast<float>(actual) == static_cast<float>(expected);
  }
}

const std::vector<HostileCase>& HostileCases() {
  // A function-local static is built once, on first use, and its initialisation is thread-safe in
  // C++11 and later.
  static const std::vector<HostileCase> cases = MakeCases();
  return cases;
}

const std::string& HostileMapFileName() {
  static const std::string name = "map128 - cinder flats.bmp";
  return name;
}

std::string RunLengthBitmapBytes(uint32_t width, uint32_t height, const std::string& codes) {
  // 14-byte file header, 40-byte info header and two 4-byte palette entries, so the codes begin at
  // byte 62.
  constexpr uint32_t kOffset = 14 + 40 + 2 * 4;
  std::string bmp = "BM";
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, kOffset, 4);
  AppendLe(bmp, 40, 4);
  AppendLe(bmp, width, 4);
  AppendLe(bmp, height, 4);
  AppendLe(bmp, 1, 2);
  AppendLe(bmp, 8, 2);
  AppendLe(bmp, 1, 4);  // run-length, 8 bits
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 2, 4);  // colours
  AppendLe(bmp, 0, 4);
  AppendLe(bmp, 0x000000, 4);
  AppendLe(bmp, 0x00C000, 4);
  // The file size and image size fields stay 0, so only the codes given decide how many rows are
  // present.
  return bmp + codes;
}

std::string PlaceHostileCase(const HostileCase& c, const fs::path& dir, const fs::path& mapDir) {
  // The map goes in mapDir under the name the level looks for. For kNone nothing is placed there.
  PlaceMap(c.map, mapDir / HostileMapFileName());
  const fs::path log = dir / (c.name + ".log");
  PlaceLog(c, log);
  return log.string();
}

HostileCase AsTheViewerOpensIt(const HostileCase& c) {
  // A case with no viewer reason is returned unchanged.
  if (c.viewerRefuses.empty()) return c;
  HostileCase refused = UnopenableCase(c.name, c.place, c.viewerRefuses);
  // The log bytes are kept so that a FIFO test can still write into the FIFO while it expects the
  // viewer to refuse it.
  refused.writeLog = c.writeLog;
  return refused;
}

std::string LogBytes(const HostileCase& c) {
  std::ostringstream bytes;
  // Runs the case's writer into memory; for the unbroken-line case that is over 100 MiB.
  c.writeLog(bytes);
  return bytes.str();
}

bool StillReadable(const std::string& path) {
  // Asks the kernel for read access, which a super-user is granted whatever the permission bits
  // say.
  return access(path.c_str(), R_OK) == 0;
}

}  // namespace vhr::test
