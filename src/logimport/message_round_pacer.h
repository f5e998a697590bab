// How often a load asks a sink that paces its messages for a round of them
// (see LoadSink::PacedMessages). Such a sink acts only when a clock says so,
// reading the clock costs more than handling a line, and a round is due at
// nearly every line: it is asked once in so many calls, or sooner once a
// stretch of bytes went by with few calls (a log of NULs or of over-long
// lines asks once per block read).
#pragma once

#include <cstdint>

namespace vhr {

class MessageRoundPacer {
 public:
  static constexpr int kCallsPerRound = 512;
  static constexpr uint64_t kBytesPerRound = uint64_t{64} << 10;

  // Whether this call, at bytesRead into the log, should reach the sink.
  bool Due(uint64_t bytesRead) {
    if (++calls_ < kCallsPerRound && bytesRead < bytesAtRound_ + kBytesPerRound) return false;
    calls_ = 0;
    bytesAtRound_ = bytesRead;
    return true;
  }

 private:
  int calls_ = 0;
  uint64_t bytesAtRound_ = 0;
};

}  // namespace vhr
