/*
 * Works out the client size that makes the window's outer size the design's, once only.
 */
#include "shell/logic/outer_size_fit.h"

namespace vhr {

std::optional<WindowSize> OuterSizeFit::ClientSizeFor(WindowSize frame) {
  if (fitted_ || (frame.width <= 0 && frame.height <= 0)) return std::nullopt;
  fitted_ = true;
  // For example, outer 800 x 600 with a frame of 16 x 39 gives a client of 784 x 561.
  return WindowSize{outer_.width - frame.width, outer_.height - frame.height};
}

}  // namespace vhr
