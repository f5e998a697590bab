#include "cli/cli_load_sink.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#include "cli/drawing_module.h"
#include "cli/foreign_output_muted.h"

namespace vhr::cli {

// What a checked map leaves in the map table: its size, once read.
class CliLoadSink::MapBeingChecked : public Bitmap {
 public:
  explicit MapBeingChecked(std::shared_future<CheckedMap> result) : result_(std::move(result)) {}
  int Width() const override { return result_.get().width; }
  int Height() const override { return result_.get().height; }

 private:
  std::shared_future<CheckedMap> result_;
};

namespace {

// Standard error is muted for the whole process while a map is read, so
// maps are read one at a time, however they are read: two reads muting it at
// once could leave it muted.
std::mutex mapReading;

template <typename Read>
auto ReadMap(Read read, const std::string& path, std::string& error) {
  const std::lock_guard lock(mapReading);
  const ForeignOutputMuted muted;
  return read(path, error);
}

}  // namespace

CliLoadSink::CliLoadSink(std::string mapDir, EventLineHandler onEventLine, MapBitmaps maps)
    : mapDir_(std::move(mapDir)), onEventLine_(std::move(onEventLine)), maps_(maps) {}

void CliLoadSink::AppendEventLine(const std::string& line) {
  if (onEventLine_) onEventLine_(line);
}

std::shared_ptr<const Bitmap> CliLoadSink::LoadMapBitmap(const std::string& fileName,
                                                         std::string& error) {
  if (maps_ == MapBitmaps::kChecked) {
    return std::make_shared<MapBeingChecked>(StartMapCheck(fileName));
  }
  return ReadMap(LoadMapFile, mapDir_ + fileName, error);
}

// A log that chooses the same map again, as a long match does, has it read
// once.
std::shared_future<CliLoadSink::CheckedMap> CliLoadSink::StartMapCheck(
    const std::string& fileName) {
  const auto same = [&](const MapCheck& check) { return check.fileName == fileName; };
  if (const auto found = std::find_if(checks_.begin(), checks_.end(), same);
      found != checks_.end()) {
    return found->result;
  }
  // Holds nothing of the sink: the stand-in in the map table, and the read
  // with it, may outlive the sink.
  auto read = [path = mapDir_ + fileName] {
    CheckedMap checked;
    if (const auto size = ReadMap(CheckMapFile, path, checked.error)) {
      checked.loaded = true;
      checked.width = size->width;
      checked.height = size->height;
    }
    return checked;
  };
  std::shared_future<CheckedMap> result;
  try {
    result = std::async(std::launch::async, read).share();
  } catch (const std::system_error&) {
    result = std::async(std::launch::deferred, read).share();  // no thread to spare
  }
  checks_.push_back({fileName, result});
  return result;
}

void CliLoadSink::FinishMapChecks(ReplayStore& store, MapTableType& maps,
                                  std::vector<MapLoadFailure>& failures) {
  for (const MapCheck& check : checks_) {
    const CheckedMap& checked = check.result.get();
    if (checked.loaded) continue;
    failures.push_back({check.fileName, checked.error});
    for (size_t i = 0; i < maps.size(); ++i) {
      if (maps[i].fileName != check.fileName) continue;
      maps[i].bitmap = nullptr;
      if (store.MapIndex == static_cast<int32_t>(i)) store.MapIndex = -1;
    }
  }
}

void CliLoadSink::WriteCalibration(const std::string& /*offsetX*/, const std::string& /*offsetY*/,
                                   const std::string& /*scaleX*/, const std::string& /*scaleY*/) {
  // The tool shows no map boxes; a command that needs the calibration reads
  // it from the map table.
}

}  // namespace vhr::cli
