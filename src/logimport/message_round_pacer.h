// How often a load asks a sink that paces its messages for a round of them
// (see LoadSink::PacedMessages). Such a sink acts only when a clock says so,
// reading the clock costs more than handling a line, and a round is due at
// nearly every line: it is asked once in so many calls. A block read is
// also due once a stretch of bytes went by since the last round, so that a
// log of NULs or of over-long lines, whose lines are few, asks once per
// block read. A line does not look at the bytes: working out how far the
// load has got at every line costs a few percent of a long load.
#pragma once

#include <cstdint>

namespace vhr {

class MessageRoundPacer {
 public:
  static constexpr int kCallsPerRound = 512;
  static constexpr uint64_t kBytesPerRound = uint64_t{64} << 10;

  // Whether the call after a line should reach the sink.
  bool DueAtLine() { return ++calls_ >= kCallsPerRound; }
  // Whether the call before a block read, at bytesRead into the log,
  // should reach the sink.
  bool DueAtBlockRead(uint64_t bytesRead) {
    return ++calls_ >= kCallsPerRound || bytesRead >= bytesAtRound_ + kBytesPerRound;
  }
  // A round reached the sink at bytesRead into the log: counting starts
  // again from there.
  void RoundAt(uint64_t bytesRead) {
    calls_ = 0;
    bytesAtRound_ = bytesRead;
  }

 private:
  int calls_ = 0;
  uint64_t bytesAtRound_ = 0;
};

}  // namespace vhr
