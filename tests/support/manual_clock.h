// A playback clock that moves only when the test moves it.
#pragma once

#include "shell/logic/playback.h"

namespace vhr::test {

class ManualClock : public PlaybackClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 1000;  // any start: play measures from where it begins
};

}  // namespace vhr::test
