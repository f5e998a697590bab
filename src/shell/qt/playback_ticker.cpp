#include "shell/qt/playback_ticker.h"

#include <chrono>

namespace vhr {
namespace {

// Often enough that 64x, a position every 16 ms, moves on every position
// when the redraw keeps up; playback itself follows the clock.
constexpr std::chrono::milliseconds kTickInterval{15};

}  // namespace

PlaybackTicker::PlaybackTicker(Playback& playback, QSlider& timeSlider, ReplayImage& image,
                               std::function<void(const std::function<void()>&)> run)
    : playback_(playback), image_(image) {
  timer_.setInterval(kTickInterval);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this,
          [this, run = std::move(run)] { run([this] { playback_.Tick(); }); });
  connect(&timeSlider, &QSlider::sliderPressed, this, [this] { playback_.SetSliderHeld(true); });
  connect(&timeSlider, &QSlider::sliderReleased, this, [this] { playback_.SetSliderHeld(false); });
  playback_.OnStateChange = [this] { StateChanged(); };
  StateChanged();
}

PlaybackTicker::~PlaybackTicker() {
  playback_.OnStateChange = nullptr;
}

void PlaybackTicker::StateChanged() {
  if (playback_.Playing()) {
    timer_.start();
  } else {
    timer_.stop();
  }
  image_.SetIndicator(QString::fromUtf8(playback_.Indicator()));
}

}  // namespace vhr
