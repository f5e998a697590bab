#include "shell/qt/playback_ticker.h"

#include <chrono>

namespace vhr {
namespace {

// Well under the 15.6 ms a position lasts at 64x, so that a tick that comes
// late or a slow redraw delays the next position instead of skipping it; a
// tick on which no position is due costs next to nothing. (At 15 ms, about
// 3% of the positions were skipped at 64x on the benchmark's match.)
constexpr std::chrono::milliseconds kTickInterval{5};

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
