// A load's surroundings reduced to what a benchmark or fuzz target needs:
// event lines go to an optional handler, and every map load either returns
// the one bitmap given or fails.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "logimport/load_sink.h"

namespace vhr::test {

class StubLoadSink : public LoadSink {
 public:
  using EventLineHandler = std::function<void(const std::string& line)>;

  // map: what every map load returns; null makes every map load fail.
  explicit StubLoadSink(std::shared_ptr<const Bitmap> map = nullptr,
                        EventLineHandler onEventLine = nullptr)
      : map_(std::move(map)), onEventLine_(std::move(onEventLine)) {}

  void AppendEventLine(const std::string& line) override {
    eventBytes += line.size() + 1;
    if (onEventLine_) onEventLine_(line);
  }
  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& /*fileName*/,
                                              std::string& error) override {
    if (map_ == nullptr) error = "No such file or directory";
    return map_;
  }
  void WriteCalibration(const std::string& /*offsetX*/, const std::string& /*offsetY*/,
                        const std::string& /*scaleX*/, const std::string& /*scaleY*/) override {}

  // Asked for its messages once in so many lines, as the command-line
  // tool's sink and the window's with a pump interval are.
  bool PacedMessages() const override { return paced; }

  size_t eventBytes = 0;  // of every event line, with a newline each
  bool paced = false;

 private:
  std::shared_ptr<const Bitmap> map_;
  EventLineHandler onEventLine_;
};

}  // namespace vhr::test
