// Keeps the window's outer size, frame included, at the design's. The
// frame is known only once a window manager has framed the window, which
// may happen after the window is shown; without a window manager there is
// no frame at all.
#pragma once

#include <optional>

namespace vhr {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class OuterSizeFit {
 public:
  explicit OuterSizeFit(WindowSize outer) : outer_(outer) {}

  // To be told the frame (outer size minus client size) whenever it may
  // have become known: when the window is shown, moved or resized. The
  // first frame that is not empty gives the client size to set; after that
  // nothing, so a user who resizes the window is left alone.
  std::optional<WindowSize> ClientSizeFor(WindowSize frame);

  bool Fitted() const { return fitted_; }

 private:
  WindowSize outer_;
  bool fitted_ = false;
};

}  // namespace vhr
