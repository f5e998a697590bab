// How often a load's message pump with an interval looks at the clock.
// Reading the clock costs more than handling a line, and the pump is asked
// at nearly every line: the clock is read once in so many calls, or sooner
// once a stretch of bytes went by with few calls (a log of NULs or of
// over-long lines asks once per block read).
#pragma once

#include <cstdint>

namespace vhr {

class ClockReadPacer {
 public:
  static constexpr int kCallsPerRead = 512;
  static constexpr uint64_t kBytesPerRead = uint64_t{64} << 10;

  void Restart() { *this = ClockReadPacer{}; }

  // Whether this call, at bytesRead into the log, should read the clock.
  bool Due(uint64_t bytesRead) {
    if (++calls_ < kCallsPerRead && bytesRead < bytesAtRead_ + kBytesPerRead) return false;
    calls_ = 0;
    bytesAtRead_ = bytesRead;
    return true;
  }

 private:
  int calls_ = 0;
  uint64_t bytesAtRead_ = 0;
};

}  // namespace vhr
