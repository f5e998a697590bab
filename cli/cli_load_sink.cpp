#include "cli/cli_load_sink.h"

#include <utility>

#include "cli/foreign_output_muted.h"
#include "platform/qt/qt_bitmap.h"

namespace vhr::cli {

CliLoadSink::CliLoadSink(std::string mapDir, EventLineHandler onEventLine, MapBitmaps maps)
    : mapDir_(std::move(mapDir)), onEventLine_(std::move(onEventLine)), maps_(maps) {}

void CliLoadSink::AppendEventLine(const std::string& line) {
  if (onEventLine_) onEventLine_(line);
}

std::shared_ptr<const Bitmap> CliLoadSink::LoadMapBitmap(const std::string& fileName,
                                                         std::string& error) {
  const ForeignOutputMuted muted;
  return LoadBitmapFile(mapDir_ + fileName, error);
}

void CliLoadSink::WriteCalibration(const std::string& /*offsetX*/, const std::string& /*offsetY*/,
                                   const std::string& /*scaleX*/, const std::string& /*scaleY*/) {
  // The tool shows no map boxes; a command that needs the calibration reads
  // it from the map table.
}

}  // namespace vhr::cli
