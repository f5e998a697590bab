// How often a load lets the platform's messages through, whatever the log
// holds, and how a load the user cancels ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logimport/game_log_loader.h"
#include "logimport/line_reader.h"
#include "logimport/load_test_helpers.h"
#include "logimport/message_round_pacer.h"
#include "logimport/read_ahead_source.h"

namespace vhr::test {
namespace {

using Lines = std::vector<std::string>;

constexpr size_t kBlock = LineReader::kBlockSize;

// Serves bytes held in memory, as a file would, and counts what it served.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t n = std::min(size, bytes_.size() - served);
    std::copy_n(bytes_.data() + served, n, buffer);
    served += n;
    return n;
  }
  size_t served = 0;

 private:
  std::string bytes_;
};

LoadRun LoadFromSource(const std::string& bytes, int cancelAtCall = 0, bool paced = false) {
  StringSource source(bytes);
  LoadRun run;
  run.sink.cancelAtCall = cancelAtCall;
  run.sink.paced = paced;
  run.result = LoadGameLogFromSource(source, bytes.size(), run.store, run.maps, run.sink);
  return run;
}

Lines LastThree(const Lines& eventLog) {
  return eventLog.size() < 3 ? eventLog : Lines(eventLog.end() - 3, eventLog.end());
}

// Logs that bring no line to the parser, or a single one, for megabytes:
// the window must still paint and show progress all the way through, with
// its messages paced or not.
TEST(LoadMessages, AreLetThroughForEveryBlockWhateverItsBytes) {
  struct FillerCase {
    const char* name;
    std::string bytes;
  };
  const size_t size = 5 * kBlock + 123;
  const FillerCase cases[] = {
      {"NULs", std::string(size, '\0')},
      {"blanks and line ends", Repeated(" \t\r\n", size)},
      {"one over-long line", std::string(size, 'a')},
      {"control characters", Repeated("\x01\x02\x7f", size)},
  };
  for (const bool paced : {false, true}) {
    for (const FillerCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(paced ? "paced" : "at every call");
      const LoadRun run = LoadFromSource(c.bytes, 0, paced);
      const std::vector<uint64_t>& seen = run.sink.bytesAtEachCall;
      ASSERT_FALSE(seen.empty());
      // Unpaced, the first round comes before the first block is read.
      EXPECT_LE(seen.front(), paced ? kBlock : 0u);
      // No stretch of a block or more went by without a round of messages,
      // and the rounds were told the load's progress.
      for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
        EXPECT_LE(seen[i] - seen[i - 1], kBlock) << "call " << i;
      }
      EXPECT_GE(seen.back() + kBlock, c.bytes.size());
      EXPECT_EQ(run.sink.lastProgress.fileSize, c.bytes.size());
      EXPECT_FALSE(run.result.cancelled);
    }
  }
}

// The load stops at the round of messages that cancels it, and ends as at
// the end of the file: the samples before are kept, as a log cut there would
// give them, and the summary lines follow.
TEST(LoadMessages, ACancelledLoadKeepsWhatWasReadAndEndsWithItsSummary) {
  const std::string line = "P1Z: 1\r\n";
  const std::string log = Repeated(line, 1000 * line.size());
  struct CancelCase {
    const char* name;
    bool fromSource;
    int cancelAtCall;
    size_t samplesKept;
  };
  // A source lets messages through once before its first block; each
  // numbered position line commits its sample, then lets them through.
  const CancelCase cases[] = {
      {"file, before the first block", true, 1, 0},
      {"file, part way", true, 300, 299},
      {"bytes, part way", false, 300, 300},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadRun run;
    if (c.fromSource) {
      run = LoadFromSource(log, c.cancelAtCall);
    } else {
      run.sink.cancelAtCall = c.cancelAtCall;
      run.Load(log);
    }
    EXPECT_TRUE(run.result.opened);
    EXPECT_TRUE(run.result.cancelled);
    EXPECT_TRUE(run.result.readError.empty());
    EXPECT_EQ(run.sink.processMessagesCalls, c.cancelAtCall);
    const LoadRun cut = LoadText(log.substr(0, c.samplesKept * line.size()));
    EXPECT_EQ(run.store.EventList.Count(), c.samplesKept);
    EXPECT_EQ(run.sink.eventLog, cut.sink.eventLog);
    EXPECT_EQ(LastThree(run.sink.eventLog),
              (Lines{"Entries:", std::to_string(c.samplesKept), "Closing"}));
    EXPECT_EQ(run.result.totalText, cut.result.totalText);
  }
}

// A sink that paces its messages is asked once in so many lines, and its
// cancel ends the load as any other's: at that line, with what was read.
TEST(LoadMessages, APacedSinkIsAskedOnceInSoManyLines) {
  constexpr int kRound = MessageRoundPacer::kCallsPerRound;
  constexpr size_t kRoundLines = kRound;
  const std::string line = "P1Z: 1\r\n";
  const std::string log = Repeated(line, 3 * kRoundLines * line.size());
  struct PacedCase {
    const char* name;
    bool paced;
    int cancelAtCall;
    int callsSeen;
    size_t samplesKept;
  };
  const PacedCase cases[] = {
      {"at every line", false, 0, 3 * kRound, 3 * kRoundLines},
      {"paced", true, 0, 3, 3 * kRoundLines},
      {"paced, cancelled at the second round", true, 2, 2, 2 * kRoundLines},
  };
  for (const PacedCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadRun run;
    run.sink.paced = c.paced;
    run.sink.cancelAtCall = c.cancelAtCall;
    run.Load(log);
    EXPECT_EQ(run.sink.processMessagesCalls, c.callsSeen);
    EXPECT_EQ(run.result.cancelled, c.cancelAtCall != 0);
    EXPECT_EQ(run.store.EventList.Count(), c.samplesKept);
    // The last round was told how far the load had got: into the line of
    // the last sample kept.
    EXPECT_GT(run.sink.lastProgress.bytesRead, (c.samplesKept - 1) * line.size());
    EXPECT_LE(run.sink.lastProgress.bytesRead, c.samplesKept * line.size());
  }
}

// A cancel among bytes that make no line stops the reading at once: a
// source of unknown size (a pipe) is read no further, a long file no
// further than the blocks read ahead of the parser.
TEST(LoadMessages, ACancelledLoadReadsNoFurtherBlock) {
  const std::string nuls(20 * kBlock, '\0');
  for (const uint64_t size : {uint64_t{0}, uint64_t{nuls.size()}}) {
    SCOPED_TRACE(size);
    StringSource source(nuls);
    LoadRun run;
    run.sink.cancelAtCall = 3;
    run.result = LoadGameLogFromSource(source, size, run.store, run.maps, run.sink);
    EXPECT_TRUE(run.result.cancelled);
    if (size == 0) {
      EXPECT_EQ(source.served, 2 * kBlock);
    } else {
      EXPECT_GE(source.served, 2 * kBlock);
      EXPECT_LE(source.served, (2 + ReadAheadByteSource::kBlocks) * kBlock);
    }
    EXPECT_EQ(run.sink.processMessagesCalls, 3);
    EXPECT_EQ(run.sink.eventLog, (Lines{"Open File", "Entries:", "0", "Closing"}));
  }
}

}  // namespace
}  // namespace vhr::test
