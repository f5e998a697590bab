// Plays the replay: moves the time slider on by itself, one position per
// second of real time at 1x, through the slider's change event so that
// each frame is the ordinary redraw. The position follows the clock, not a
// count of ticks, so a redraw slower than a position's time skips
// positions instead of falling behind.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/controls.h"

namespace vhr {

class PlaybackClock {
 public:
  virtual ~PlaybackClock() = default;
  // Seconds from any fixed point; never goes backwards.
  virtual double Now() const = 0;
};

class SteadyClock final : public PlaybackClock {
 public:
  double Now() const override;
};

// One speed as a multiple of real time, with the text the window shows.
struct PlaybackSpeed {
  double factor;
  const char* text;
};

inline constexpr std::array<PlaybackSpeed, 9> kPlaybackSpeeds{{{0.25, "1/4x"},
                                                               {0.5, "1/2x"},
                                                               {1, "1x"},
                                                               {2, "2x"},
                                                               {4, "4x"},
                                                               {8, "8x"},
                                                               {16, "16x"},
                                                               {32, "32x"},
                                                               {64, "64x"}}};
inline constexpr size_t kStartSpeed = 2;  // 1x

class Playback {
 public:
  Playback(TrackBar& timeSlider, const PlaybackClock& clock);

  bool Playing() const { return playing_; }
  const PlaybackSpeed& Speed() const { return kPlaybackSpeeds[speed_]; }

  // From the slider's maximum, playing starts again at its minimum.
  void Play();
  void Pause();
  void TogglePlay();
  // One speed up or down the table; the position reached so far is kept.
  void Faster();
  void Slower();

  // Moves the slider to where the time played so far has taken it, and
  // pauses on reaching its maximum. A position set by anyone else since
  // the last tick (a drag, a step, Open) is where play carries on from.
  void Tick();
  // While the user holds the slider's handle, play waits where it is and
  // carries on from wherever the handle is let go.
  void SetSliderHeld(bool held);

  // What the picture's corner shows: the state and speed while playing,
  // the speed while paused at another speed than 1x, else nothing.
  std::string Indicator() const;

  // Fired when playing starts or stops and when the speed changes.
  std::function<void()> OnStateChange;

 private:
  void SetSpeed(size_t speed);
  // Starts again from the slider's position when someone else has moved
  // it or holds it; true then.
  bool FollowSlider();
  void StartFromHere();
  double Played() const;
  void Changed();

  TrackBar& slider_;
  const PlaybackClock& clock_;
  size_t speed_ = kStartSpeed;
  bool playing_ = false;
  bool held_ = false;
  // Play runs from this position, given or reached, at this clock time;
  // carried is the part of a position played before the last speed change.
  int start_ = 0;
  double startTime_ = 0;
  double carried_ = 0;
  int lastSet_ = 0;  // what this playback last gave the slider
};

}  // namespace vhr
