// The load's surroundings for the command-line tool: event lines go to a
// handler, map bitmaps come from a directory, and there is no window to keep
// painting or map boxes to fill.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "logimport/load_sink.h"

namespace vhr::cli {

using EventLineHandler = std::function<void(const std::string& line)>;

// Whether a command's load reads the level's map bitmap: a command that
// draws nothing spares itself the file and its failures.
enum class MapBitmaps { kLoaded, kSkipped };

class CliLoadSink : public LoadSink {
 public:
  // mapDir ends in a separator.
  CliLoadSink(std::string mapDir, EventLineHandler onEventLine,
              MapBitmaps maps = MapBitmaps::kLoaded);

  void AppendEventLine(const std::string& line) override;
  bool WantsMapBitmaps() const override { return maps_ == MapBitmaps::kLoaded; }
  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                              std::string& error) override;
  void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                        const std::string& scaleX, const std::string& scaleY) override;

 private:
  std::string mapDir_;
  EventLineHandler onEventLine_;
  MapBitmaps maps_;
};

}  // namespace vhr::cli
