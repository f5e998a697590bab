// What the window offers for sharing a match: the picture as the image
// control shows it, saved as a PNG, and a clip of the replay from the time
// slider's position on, exported at the playback speed.
#pragma once

#include <string>

#include "shell/logic/slider_run.h"

namespace vhr {

// A clip's frame rate. At playback speed s the time slider moves s
// positions a second of clip, as playing moves it s positions a second:
// s / 10 positions a frame, so at 1x each position fills ten frames and
// at 64x a frame moves 6.4 positions.
inline constexpr int kClipFps = 10;

// The frames of a clip from the slider's position to until at speed.
inline SliderRun ClipRun(int from, int until, double speed) {
  return SliderRun(from, until, speed, kClipFps);
}

std::string SaveFrameFailure(const std::string& path, const std::string& reason);
std::string ExportFailure(const std::string& path, const std::string& reason);

}  // namespace vhr
