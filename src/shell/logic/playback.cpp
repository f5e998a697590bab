/*
 * Drives the time slider from a clock. Play records a start position and a start time, and each
 * Tick sets the slider to that start plus the whole positions played since, scaled by the speed
 * factor. A slider position that differs from lastSet_ was set by someone else and becomes the new
 * start. A speed change folds the time already played into carried_, so the part of a position
 * reached is not lost.
 */
#include "shell/logic/playback.h"

#include <chrono>
#include <cmath>

namespace vhr {
namespace {

// UTF-8: the play sign, and the two bars of the pause sign.
constexpr const char* kPlayingSign = "\u25B6 ";
constexpr const char* kPausedSign = "\u275A\u275A ";

}  // namespace

double SteadyClock::Now() const {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceStart).count();
}

Playback::Playback(TrackBar& timeSlider, const PlaybackClock& clock)
    : slider_(timeSlider), clock_(clock) {}

void Playback::Play() {
  if (playing_) return;
  // Read before StartFromHere, which resets start_ and lastSet_ from the same position.
  const bool atEnd = slider_.Position() >= slider_.Max();
  playing_ = true;
  StartFromHere();
  // lastSet_ moves to the minimum as well, so the next Tick does not take the move to the minimum
  // as someone else's.
  if (atEnd) start_ = lastSet_ = slider_.Min();
  Changed();
  // Last, since the redraw it brings may fail.
  if (atEnd) slider_.SetPosition(start_);
}

void Playback::Pause() {
  if (!playing_) return;
  playing_ = false;
  Changed();
}

void Playback::TogglePlay() {
  if (playing_) {
    Pause();
  } else {
    Play();
  }
}

void Playback::Faster() {
  if (speed_ + 1 < kPlaybackSpeeds.size()) SetSpeed(speed_ + 1);
}

void Playback::Slower() {
  if (speed_ > 0) SetSpeed(speed_ - 1);
}

void Playback::SetSpeed(size_t speed) {
  if (playing_) {
    FollowSlider();
    // Read at the old factor before startTime_ resets, so the fraction of a position already
    // played carries into the new speed.
    carried_ = Played();
    startTime_ = clock_.Now();
  }
  speed_ = speed;
  Changed();
}

void Playback::Tick() {
  if (!playing_ || FollowSlider()) return;
  // For example, start 10 and 2.7 s at 2x give 5.4 played; the floor is 5, so 15 is reached.
  const long double reached = static_cast<long double>(start_) + std::floor(Played());
  if (reached >= slider_.Max()) {
    lastSet_ = slider_.Max();
    Pause();
    slider_.SetPosition(lastSet_);
    return;
  }
  const auto position = static_cast<int>(reached);
  // Still the same whole position, so the slider is not set and no redraw is triggered.
  if (position == lastSet_) return;
  lastSet_ = position;
  slider_.SetPosition(position);
}

void Playback::SetSliderHeld(bool held) {
  held_ = held;
  if (playing_) StartFromHere();
}

std::string Playback::Indicator() const {
  if (playing_) return kPlayingSign + std::string(Speed().text);
  if (speed_ != kStartSpeed) return kPausedSign + std::string(Speed().text);
  return {};
}

bool Playback::FollowSlider() {
  if (!held_ && slider_.Position() == lastSet_) return false;
  StartFromHere();
  return true;
}

void Playback::StartFromHere() {
  start_ = lastSet_ = slider_.Position();
  startTime_ = clock_.Now();
  carried_ = 0;
}

double Playback::Played() const {
  // Time since startTime_ counts at the current factor; carried_ holds what the earlier speeds
  // added.
  return carried_ + (clock_.Now() - startTime_) * Speed().factor;
}

void Playback::Changed() {
  if (OnStateChange) OnStateChange();
}

}  // namespace vhr
