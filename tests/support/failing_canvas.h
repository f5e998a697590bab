// A recording canvas whose map drawing fails as a canvas out of memory does,
// on both of the map layer's paths: stretching the bitmap and copying the
// map cache.
#pragma once

#include <stdexcept>

#include "support/recording_canvas.h"

namespace vhr::test {

class FailingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void StretchDraw(const Rect&, const Bitmap&) override { throw std::runtime_error("no memory"); }
  void CopyRect(const Rect&, const Canvas&, const Rect&) override {
    throw std::runtime_error("no memory");
  }
};

}  // namespace vhr::test
