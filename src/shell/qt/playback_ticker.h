// Drives playback on Qt: ticks it often while it plays and not at all
// while it is paused, tells it when the user holds the time slider's
// handle, and keeps the picture's play indicator up to date.
#pragma once

#include <QObject>
#include <QSlider>
#include <QTimer>
#include <functional>

#include "shell/logic/playback.h"
#include "shell/qt/replay_image.h"

namespace vhr {

class PlaybackTicker : public QObject {
 public:
  // run runs each tick the way the window runs a handler, since the
  // redraw a tick brings may fail.
  PlaybackTicker(Playback& playback, QSlider& timeSlider, ReplayImage& image,
                 std::function<void(const std::function<void()>&)> run);
  ~PlaybackTicker() override;
  PlaybackTicker(const PlaybackTicker&) = delete;
  PlaybackTicker& operator=(const PlaybackTicker&) = delete;

 private:
  void StateChanged();

  Playback& playback_;
  ReplayImage& image_;
  QTimer timer_;
};

}  // namespace vhr
