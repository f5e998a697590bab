// The time slider's positions for a run of frames, as a recording steps
// through them: from one position towards another at a steady rate, the
// last frame at the target itself. A rate below one position a frame holds
// each position for several frames, as playing at a low speed does.
#pragma once

#include <cstdint>

namespace vhr {

class SliderRun {
 public:
  // Moves `positions` positions every `frames` frames (positions > 0,
  // frames > 0): --step 5 is (5, 1); 2x at 10 frames a second is (2, 10).
  SliderRun(int from, int to, double positions, int frames);

  int64_t Frames() const { return frames_; }
  // The slider's position at frame number frame (0 to Frames() - 1).
  int Position(int64_t frame) const;

 private:
  int from_;
  int to_;
  double positions_;
  int perFrames_;
  int64_t frames_;
};

}  // namespace vhr
