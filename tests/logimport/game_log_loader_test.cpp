// The load end to end: files, the summary lines, the total time and what a
// load leaves in the store.
#include "logimport/game_log_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "logimport/load_test_helpers.h"
#include "support/become_nobody.h"
#include "support/fifo_writer.h"

namespace vhr::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The fixture folder comes from a macro supplied when the tests are built.
const std::string kDataDir = std::string(VHR_FIXTURES_DIR) + "/logimport/";

LoadRun LoadFile(const std::string& path) {
  LoadRun run;
  run.result = LoadGameLog(path, run.store, run.maps, run.sink);
  return run;
}

// Counts this process's open descriptors through /proc. The iterator's own descriptor is counted
// on both sides of each comparison, so it cancels out.
size_t OpenFileCount() {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Packing every compared field into one tuple lets a single assert check a whole sample, and gtest
// prints the tuple when it fails.
auto Fields(const gameeventtype& s) {
  return std::tuple(s.time, s.pid, s.x, s.y, s.z, s.dir.x, s.dir.y, s.dir.z, s.up.x, s.up.y, s.up.z,
                    s.right.x, s.right.y, s.right.z, s.fuel, s.armour, s.eventCount, s.health,
                    s.ammo, s.bombs, s.gas, s.vehicle, s.flags);
}

void ExpectSameLoad(const LoadRun& a, const LoadRun& b) {
  EXPECT_EQ(a.sink.eventLog, b.sink.eventLog);
  EXPECT_EQ(a.store.PlayerNames, b.store.PlayerNames);
  // The counts are asserted first so the loop below never indexes past the shorter list.
  ASSERT_EQ(a.store.EventList.Count(), b.store.EventList.Count());
  for (size_t i = 0; i < a.store.EventList.Count(); ++i) {
    ASSERT_EQ(Fields(a.store.EventList[i]), Fields(b.store.EventList[i])) << "sample " << i;
  }
}

// Each test process gets its own folder because the name includes the pid. The destructor restores
// permissions on "locked.log" before removing the folder, so the removal can delete it, and any
// errors are ignored.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("vhr_load_test_" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_ / "locked.log", fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  // Binary mode keeps the "\r\n" bytes as written. The stream is a temporary, so the file is
  // closed before the path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

TEST(GameLogLoader, PlayerBlockFixture) {
  const LoadRun run = LoadFile(kDataDir + "player_blocks.log");
  EXPECT_TRUE(run.result.opened);
  EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Level Name:", "Cinder Flats ", "Level No:",
                                      "128", "#   1 (10.7secs)  Ann has joined the game",
                                      "#   2 (250.2secs)  From Team member Bob 'go left!'",
                                      "#   3 (250.2secs) Replay: Red Team has stolen the Flag",
                                      "Entries:", "4", "Closing"}));
  EXPECT_EQ(run.store.EventLinePositions, (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(run.store.PlayerNames[2], " Ann");
  EXPECT_EQ(run.store.MapIndex, 0);
  // The total is the later float time minus the earlier one, printed to 15 significant digits:
  // 250.2f minus 10.7f gives 239.499997138977.
  EXPECT_EQ(run.result.totalText, "239.499997138977");
  const SampleList& samples = run.store.EventList;
  ASSERT_EQ(samples.Count(), 4u);
  EXPECT_EQ((std::vector<int32_t>{samples[0].pid, samples[1].pid, samples[2].pid, samples[3].pid}),
            (std::vector<int32_t>{0, 1, 0, 2}));
  EXPECT_EQ(samples[0].vehicle, 76);
  EXPECT_EQ(samples[0].fuel, 0.75f);
  EXPECT_EQ(samples[1].health, 87);
  EXPECT_TRUE(samples[1].IsBlueTeam());
  EXPECT_TRUE(samples[1].HasTheFlag());
  EXPECT_EQ(samples[1].fuel, 0.0f);
  EXPECT_EQ(samples[1].eventCount, 3);
  EXPECT_FALSE(samples[2].HasTheFlag());
  EXPECT_EQ(samples[3].y, 5.0f);
}

// Samples 1 and 2 keep x 4 and y 7 from before: a Z line stores the pending values, and they carry
// over to the next store.
TEST(GameLogLoader, NumberedPositionFixture) {
  const LoadRun run = LoadFile(kDataDir + "numbered_positions.log");
  const SampleList& samples = run.store.EventList;
  ASSERT_EQ(samples.Count(), 3u);
  EXPECT_EQ(std::tuple(samples[0].pid, samples[0].x, samples[0].y, samples[0].z),
            std::tuple(0, 1.5f, 2.0f, 3.0f));
  EXPECT_EQ(std::tuple(samples[1].pid, samples[1].x, samples[1].y, samples[1].z),
            std::tuple(1, 4.0f, 7.0f, 8.0f));
  EXPECT_EQ(std::tuple(samples[2].pid, samples[2].x, samples[2].y, samples[2].z),
            std::tuple(2, 4.0f, 7.0f, 9.0f));
  EXPECT_EQ(run.result.totalText, "0.5");
}

// Lines straddle the file's read blocks at every offset; the file must read
// exactly as the same bytes in memory.
TEST(GameLogLoader, AFileReadsAsTheSameBytesInMemory) {
  // The log grows past 3 MiB so it spans several read blocks. Padding of varying length, from i %
  // 300 and i % 700, moves the lines that follow to ever-changing offsets.
  std::string log;
  for (int i = 0; log.size() < 3 * (size_t{1} << 20); ++i) {
    log += "pNr: " + std::to_string(i % 16) + "\r\nP_Y: " + std::to_string(i) + ".25\r\n";
    if (i % 97 == 0) log += "Setting up: From Team member " + std::string(i % 300, 'x') + "\r\n";
    if (i % 89 == 0) log += std::string(i % 700, 'y') + "\t";
    if (i % 1000 == 0) log += "time: " + std::to_string(i) + "\r\n";
  }
  TempDir dir;
  const LoadRun fromFile = LoadFile(dir.Write("big.log", log));
  const LoadRun inMemory = LoadText(log);
  ExpectSameLoad(fromFile, inMemory);
  // This check makes sure the comparison really covered a large load, not an empty one.
  EXPECT_GT(fromFile.store.EventList.Count(), 100000u);
  EXPECT_EQ(fromFile.result.readError, "");
}

TEST(GameLogLoader, PathsThatCannotBeReadAsAFile) {
  TempDir dir;
  // A link that points to itself makes opening fail with a loop error.
  fs::create_symlink(dir.Path() + "/loop.log", dir.Path() + "/loop.log");
  struct PathCase {
    std::string path;
    std::string reason;
  };
  const PathCase cases[] = {
      {dir.Path() + "/missing.log", "No such file or directory"},
      {dir.Path(), "Is a directory"},
      {"", "No such file or directory"},
      {dir.Path() + "/loop.log", "Too many levels of symbolic links"},
      {"/dev/null", "not a regular file"},
  };
  // Each path fails at open. Besides the message, the loop checks that positions are cleared, no
  // sample is added and no descriptor stays open.
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    const size_t openBefore = OpenFileCount();
    LoadRun run;
    // The positions are set beforehand so the check can see that even a failed load clears them.
    run.store.EventLinePositions = {5, 6};
    run.result = LoadGameLog(c.path, run.store, run.maps, run.sink);
    EXPECT_FALSE(run.result.opened);
    EXPECT_EQ(run.result.openError, c.reason);
    EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Error Opening File"}));
    EXPECT_TRUE(run.store.EventLinePositions.empty());
    EXPECT_EQ(run.store.EventList.Count(), 0u);
    EXPECT_EQ(OpenFileCount(), openBefore);
  }
}

// A FIFO without a writer would block the load in open(); a load by path
// reads regular files only.
TEST(GameLogLoader, AFifoIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  // The writer is there to free a load that blocks in open(). If it finds a reader, the load
  // opened the FIFO instead of refusing it.
  FifoWriter rescue(dir.Path() + "/fifo.log", "P1Z: 0\r\n", kRescueDelay);
  const LoadRun run = LoadFile(dir.Path() + "/fifo.log");
  EXPECT_FALSE(run.result.opened);
  EXPECT_EQ(run.result.openError, "not a regular file");
  EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Error Opening File"}));
  EXPECT_FALSE(rescue.FoundAReader()) << "the load waited for a writer";
}

// Loaded in a child process, which leaves root if it is root; the folder
// lets any user through, so that only the file's own permissions refuse.
TEST(GameLogLoader, AFileWithoutReadPermission) {
  TempDir dir;
  const std::string path = dir.Write("locked.log", "P1Z: 0\r\n");
  fs::permissions(path, fs::perms::none);
  // Group and others may pass through the folder, so after dropping root only the file's own mode
  // refuses the read.
  fs::permissions(dir.Path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // The death test runs in a child, and failures there do not reach the parent. The exit code
  // carries them: 2 if root could not be dropped, 1 if any expectation failed.
  EXPECT_EXIT(
      {
        if (!BecomeNobodyIfRoot()) _exit(2);
        const LoadRun run = LoadFile(path);
        EXPECT_FALSE(run.result.opened);
        EXPECT_EQ(run.result.openError, "Permission denied");
        EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Error Opening File"}));
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Serves bytes until a given offset, then fails as a disk or a network
// share may in the middle of a file.
class FailingSource : public ByteSource {
 public:
  // Read serves min(size, failAt - offset) bytes and fails once the offset reaches failAt. For
  // example, with failAt 0 the very first Read fails. failAt must not exceed the string's length,
  // since copy_n reads from it.
  FailingSource(std::string bytes, size_t failAt) : bytes_(std::move(bytes)), failAt_(failAt) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t n = std::min(size, failAt_ - offset_);
    if (n == 0) {
      error_ = "Input/output error";
      return 0;
    }
    std::copy_n(bytes_.data() + offset_, n, buffer);
    offset_ += n;
    return n;
  }
  std::string Error() const override { return error_; }

 private:
  std::string bytes_;
  size_t failAt_;
  size_t offset_ = 0;
  std::string error_;
};

// Whole lines are appended until the size reaches the target, so the result can overshoot by less
// than one line. With 8-byte lines and a target that is a multiple of 8, it is exact.
std::string RepeatedLine(const std::string& line, size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += line;
  return text;
}

TEST(GameLogLoader, AReadFailurePartWayKeepsWhatWasReadAndSaysSo) {
  // Past the first block, so the failure comes after the load has begun; a
  // short file and one long enough to be read ahead of the parser.
  for (const size_t bytes : {size_t{3} << 20, size_t{9} << 20}) {
    SCOPED_TRACE(bytes);
    const std::string text = RepeatedLine("P1Z: 1\r\n", bytes);
    // Half of 3 MiB is 1572864, a multiple of 8, so the failure falls between lines and 196608
    // samples are stored.
    const size_t failAt = bytes / 2;
    FailingSource source(text, failAt);
    LoadRun run;
    run.result = LoadGameLogFromSource(source, text.size(), run.store, run.maps, run.sink);
    EXPECT_TRUE(run.result.opened);
    EXPECT_EQ(run.result.readError, "Input/output error");
    EXPECT_EQ(run.store.EventList.Count(), failAt / 8);
    ExpectSameLoad(run, LoadText(text.substr(0, failAt)));
  }
}

// A failure on the very first read counts as an open failure, not as a read error.
TEST(GameLogLoader, ASourceThatFailsAtOnceCannotBeOpened) {
  FailingSource source("P1Z: 1\r\n", 0);
  LoadRun run;
  run.result = LoadGameLogFromSource(source, 8, run.store, run.maps, run.sink);
  EXPECT_FALSE(run.result.opened);
  EXPECT_EQ(run.result.openError, "Input/output error");
  EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Error Opening File"}));
  EXPECT_EQ(run.store.EventList.Count(), 0u);
}

TEST(GameLogLoader, TheFileIsClosedWhicheverWayTheLoadEnds) {
  TempDir dir;
  const std::string path = dir.Write("level.log", "SetScriptPath(lvl) 128\r\nP1Z: 0\r\n");
  const size_t openBefore = OpenFileCount();
  LoadRun run;
  // Marking this map as missing in the sink makes the level line produce a map failure, while the
  // load still runs to the end.
  run.sink.missingMaps.insert("map128 - cinder flats.bmp");
  run.result = LoadGameLog(path, run.store, run.maps, run.sink);
  EXPECT_TRUE(run.result.opened);
  EXPECT_EQ(run.result.mapFailures.size(), 1u);
  EXPECT_EQ(run.store.EventList.Count(), 1u);
  EXPECT_EQ(OpenFileCount(), openBefore);
}

// The total is the last stored sample's time minus the first's. So 9 then 5 gives -4, and with
// fewer than two stored samples it is 0. 0.3f minus 0.1f shows float error when printed.
TEST(GameLogLoader, TotalTimeIsTheDifferenceOfTheTwoFloatTimes) {
  struct TotalCase {
    const char* log;
    const char* total;
  };
  const TotalCase cases[] = {
      {"", "0"},
      {"time: 5\r\nP1Y: -100000\r\nP1Z: 0\r\n", "0"},
      {"time: 5\r\nP1Z: 0\r\n", "0"},
      {"time: 0.1\r\nP1Z: 0\r\ntime: 0.3\r\nP1Z: 0\r\n", "0.200000010430813"},
      {"time: 10\r\nP1Z: 0\r\ntime: 250.5\r\nP1Z: 0\r\n", "240.5"},
      {"time: 10.7\r\nP1Z: 0\r\ntime: 250.2\r\nP1Z: 0\r\n", "239.499997138977"},
      {"time: 9\r\nP1Z: 0\r\ntime: 5\r\nP1Z: 0\r\n", "-4"},
  };
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(LoadText(c.log).result.totalText, c.total);
  }
}

TEST(GameLogLoader, SummaryLinesCountSamplesNotEvents) {
  std::string log;
  for (int i = 0; i < 120; ++i) log += "P3Z: 1\r\n";
  for (int i = 0; i < 9; ++i) log += "XANPlayDLG(srbcaptu)\r\n";
  const LoadRun run = LoadText(log);
  const Lines& events = run.sink.eventLog;
  // The 13 lines are "Open File", nine event lines, "Entries:", the count and "Closing"; the count
  // is of samples, not events.
  ASSERT_EQ(events.size(), 13u);
  EXPECT_EQ(Lines(events.end() - 3, events.end()), (Lines{"Entries:", "120", "Closing"}));
}

TEST(GameLogLoader, AnEmptyLogLeavesOnlyTheFrame) {
  for (const char* log : {"", "\r\n\r\n", "\t \t"}) {
    const LoadRun run = LoadText(log);
    EXPECT_TRUE(run.result.opened);
    EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Entries:", "0", "Closing"}));
    EXPECT_EQ(run.sink.processMessagesCalls, 0);
  }
}

// Emptying the list is the caller's step, before the load.
TEST(GameLogLoader, TheLoadAppendsToTheListItIsGiven) {
  LoadRun run = LoadText("P1Z: 0\r\n");
  run.Load("P2Z: 0\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 2u);
  EXPECT_EQ(run.sink.eventLog.back(), "Closing");
  EXPECT_EQ(run.sink.eventLog[run.sink.eventLog.size() - 2], "2");
}

// A cleared list keeps its memory for the next load, which gives back what
// its samples do not fill, whichever way it ends.
TEST(GameLogLoader, TheLoadGivesBackTheMemoryItsSamplesDoNotFill) {
  // 8 × (kChunkSize + 1) bytes of 8-byte lines make kChunkSize + 1 samples, which need two chunks.
  LoadRun run = LoadText(RepeatedLine("P1Z: 1\r\n", 8 * (SampleList::kChunkSize + 1)));
  ASSERT_EQ(run.store.EventList.Capacity(), 2 * SampleList::kChunkSize);
  run.store.EventList.Clear();
  run.Load("P1Z: 1\r\n");
  EXPECT_EQ(run.store.EventList.Capacity(), SampleList::kChunkSize);
  run.store.EventList.Clear();
  FailingSource failing("P1Z: 1\r\n", 0);
  // A load that fails at open still gives back the cleared list's memory, leaving no capacity.
  run.result = LoadGameLogFromSource(failing, 8, run.store, run.maps, run.sink);
  EXPECT_EQ(run.store.EventList.Capacity(), 0u);
}

}  // namespace
}  // namespace vhr::test
