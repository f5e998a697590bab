// A log read from a source comes in blocks, and a source may serve fewer
// bytes than asked. Wherever the blocks end, the load must be the one a
// single pass over the same bytes in memory gives: the same samples, event
// log, names, level and progress, team chat continuations and over-long
// lines included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "logimport/game_log_loader.h"
#include "logimport/line_reader.h"
#include "logimport/load_test_helpers.h"
#include "support/become_nobody.h"
#include "tools/match_generator.h"

namespace vhr::test {
namespace {

using namespace std::string_literals;
constexpr size_t kReadBlock = LineReader::kBlockSize;

// Serves bytes held in memory a few at a time, as a pipe or a slow disk
// may, and fails at a given offset if asked to.
class ChoppySource : public ByteSource {
 public:
  ChoppySource(const std::string& bytes, size_t bytesPerRead, size_t failAt = SIZE_MAX)
      : bytes_(bytes), bytesPerRead_(bytesPerRead), failAt_(failAt) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t stop = std::min(bytes_.size(), failAt_);
    const size_t n = std::min({size, bytesPerRead_, stop - served});
    std::memcpy(buffer, bytes_.data() + served, n);
    served += n;
    failed_ = n == 0 && served == failAt_;
    return n;
  }
  std::string Error() const override { return failed_ ? "Input/output error" : std::string(); }
  size_t served = 0;

 private:
  bool failed_ = false;
  const std::string& bytes_;
  size_t bytesPerRead_;
  size_t failAt_;
};

std::string GeneratedMatch(tools::LogFormat format, uint64_t bytes, double chatter) {
  tools::MatchOptions options;
  options.format = format;
  options.sizeBytes = bytes;
  options.chatter = chatter;
  options.seed = 7;
  std::ostringstream out;
  tools::GenerateMatch(options, out);
  return std::move(out).str();
}

const std::string kTeamChat = "Setting up message: From Team member Ann:\r\n";
const std::string kPosition = "P1X: 5\r\nP1Y: 6\r\nP1Z: 1234.5\r\n";

// Logs that put lines, team chat and what lies between lines across cuts.
struct LogCase {
  const char* name;
  std::string bytes;
};

std::vector<LogCase> SmallLogs() {
  const std::string longLine(LineReader::kMaxLineLength + 37, 'x');
  return {
      {"team chat chains", Repeated(kTeamChat + kTeamChat + "Cover me\r\n" + kPosition, 3000)},
      {"team chat as the last line", kPosition + kTeamChat},
      {"team chat before blanks",
       kPosition + kTeamChat + "\r\n \t\r\n   " + "Cover me\r\n" + kPosition},
      {"over-long lines",
       Repeated(kPosition + longLine + "\r\n" + kTeamChat + longLine + "\n", 6000)},
      {"leading blanks", "   P1X: 5\r\n" + kPosition},
      {"a first line longer than is kept", std::string(500, ' ') + "P1Z: 1\r\n" + kPosition},
      {"line ends of every kind",
       Repeated("P1X: 5\rP1Y: 6\nP1Z: 7\0\x01\x7f"s + "P2X: 1\r\n\r\nP2Y: 2\n\nP2Z: 3  \t", 5000)},
      {"no line end at the end", kPosition + "P1Z: 99"},
  };
}

std::vector<LogCase> LargeLogs() {
  return {
      {"player blocks", GeneratedMatch(tools::LogFormat::kBlocks, 3 * kReadBlock, 2)},
      {"numbered and mixed", GeneratedMatch(tools::LogFormat::kNumbered, kReadBlock, 0) +
                                 GeneratedMatch(tools::LogFormat::kMixed, 2 * kReadBlock, 1)},
      {"team chat over a megabyte of blanks",
       kPosition + kTeamChat + Repeated("\r\n \t", 3 * kReadBlock) + "Cover me\r\n" + kPosition},
      {"team chat before a line of megabytes",
       kPosition + kTeamChat + std::string(2 * kReadBlock, 'c') + "\r\n" + kPosition},
      {"megabytes of blanks after a line",
       kPosition + std::string(3 * kReadBlock, ' ') + kPosition},
      {"a first line of megabytes of blanks", std::string(3 * kReadBlock, ' ') + kPosition},
      {"NULs", kPosition + std::string(3 * kReadBlock, '\0') + kPosition},
  };
}

bool SameSample(const gameeventtype& a, const gameeventtype& b) {
  // Bit for bit, NaNs included; the padding after the flags is left out.
  return std::memcmp(&a, &b, offsetof(gameeventtype, flags) + 1) == 0;
}

// The load of the source against a single pass over expected.
void ExpectTheSameLoad(ByteSource& source, size_t size, const std::string& expected) {
  const LoadRun once = LoadText(expected);
  LoadRun run;
  run.result = LoadGameLogFromSource(source, size, run.store, run.maps, run.sink);

  ASSERT_EQ(run.store.EventList.Count(), once.store.EventList.Count());
  for (size_t i = 0; i < once.store.EventList.Count(); ++i) {
    ASSERT_TRUE(SameSample(run.store.EventList[i], once.store.EventList[i])) << "sample " << i;
  }
  EXPECT_EQ(run.sink.eventLog, once.sink.eventLog);
  EXPECT_EQ(run.store.EventLinePositions, once.store.EventLinePositions);
  EXPECT_EQ(run.store.PlayerNames, once.store.PlayerNames);
  EXPECT_EQ(run.store.LevelNo, once.store.LevelNo);
  EXPECT_EQ(run.store.MapIndex, once.store.MapIndex);
  EXPECT_EQ(run.sink.mapLoads, once.sink.mapLoads);
  EXPECT_EQ(run.sink.calibrations, once.sink.calibrations);
  EXPECT_EQ(run.result.totalText, once.result.totalText);
  EXPECT_TRUE(run.result.opened);
  EXPECT_FALSE(run.result.cancelled);
  // Every round of messages a line lets through comes at the same place;
  // the rounds before block reads come between them, in order.
  const std::vector<uint64_t>& seen = run.sink.bytesAtEachCall;
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.size(), once.sink.bytesAtEachCall.size());
  EXPECT_TRUE(std::includes(seen.begin(), seen.end(), once.sink.bytesAtEachCall.begin(),
                            once.sink.bytesAtEachCall.end()));
}

TEST(SourceLoad, LoadsAsFromMemoryWhereverTheBlocksEnd) {
  for (const LogCase& log : SmallLogs()) {
    for (const size_t perRead : {size_t{1}, size_t{3}, size_t{64}, size_t{4093}, kReadBlock}) {
      SCOPED_TRACE(std::string(log.name) + ", bytes per read " + std::to_string(perRead));
      ChoppySource source(log.bytes, perRead);
      ExpectTheSameLoad(source, log.bytes.size(), log.bytes);
    }
  }
  for (const LogCase& log : LargeLogs()) {
    for (const size_t perRead : {size_t{65537}, kReadBlock - 1, kReadBlock}) {
      SCOPED_TRACE(std::string(log.name) + ", bytes per read " + std::to_string(perRead));
      ChoppySource source(log.bytes, perRead);
      ExpectTheSameLoad(source, log.bytes.size(), log.bytes);
    }
  }
}

// A read that fails part way ends the load like the end of the file there,
// and says why.
TEST(SourceLoad, AReadFailureEndsTheLoadWhereItFell) {
  const std::string log = GeneratedMatch(tools::LogFormat::kMixed, 3 * kReadBlock, 1);
  for (const size_t failAt : {size_t{100}, kReadBlock, 2 * kReadBlock + 12345}) {
    SCOPED_TRACE(failAt);
    ChoppySource source(log, kReadBlock, failAt);
    ExpectTheSameLoad(source, log.size(), log.substr(0, failAt));
    EXPECT_EQ(source.served, failAt);
  }
  ChoppySource source(log, kReadBlock, kReadBlock + 7);
  LoadRun run;
  run.result = LoadGameLogFromSource(source, log.size(), run.store, run.maps, run.sink);
  EXPECT_EQ(run.result.readError, "Input/output error");
}

// A cancel before a block read keeps the lines the blocks before held
// whole: a line the block's end split is not taken for a shorter line.
TEST(SourceLoad, ACancelTakesNoLineCutShort) {
  // The first block ends in "P1Z: 12" of "P1Z: 1234.5": a sample of its own
  // if the split line were taken.
  const size_t splitAt = kReadBlock - 7;
  std::string log = Repeated(kPosition, 100 * kPosition.size());
  while (log.size() + 56 < splitAt) log += "Texture stream loaded 12 tiles\r\n";
  const size_t prefix = 16;  // "P1X: 5\r\nP1Y: 6\r\n"
  log += std::string(splitAt - prefix - log.size() - 2, 'y') + "\r\n";
  log += kPosition + kPosition;
  ASSERT_EQ(log.substr(splitAt, 7), "P1Z: 12");
  const LoadRun whole = LoadText(log.substr(0, splitAt));

  ChoppySource source(log, kReadBlock);
  LoadRun run;
  // One round before the first block, one for each numbered line of it, and
  // the one before the second block cancels.
  run.sink.cancelAtCall = 1 + whole.sink.processMessagesCalls + 1;
  run.result = LoadGameLogFromSource(source, log.size(), run.store, run.maps, run.sink);
  EXPECT_TRUE(run.result.cancelled);
  EXPECT_EQ(run.store.EventList.Count(), whole.store.EventList.Count());
  EXPECT_EQ(run.store.EventList.Last().z, 1234.5f);
  EXPECT_EQ(run.sink.eventLog, whole.sink.eventLog);
}

// A long log is read ahead on one thread while the chunks of its samples
// are made ready on another. Where the system makes no further thread, it
// loads all the same. Run in a child process, which keeps the limit.
TEST(SourceLoad, ALongLogLoadsWhereNoThreadCanBeMade) {
  // Well past the sizes from which the load starts both threads.
  const std::string log = GeneratedMatch(tools::LogFormat::kBlocks, 24 * kReadBlock, 0);
  EXPECT_EXIT(
      {
        if (!NoFurtherThreads()) _exit(2);
        ChoppySource source(log, kReadBlock);
        ExpectTheSameLoad(source, log.size(), log);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vhr::test
