// The load's surroundings for the command-line tool: event lines go to a
// handler, map bitmaps come from a directory, and there is no window to keep
// painting or map boxes to fill.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"

namespace vhr::cli {

using EventLineHandler = std::function<void(const std::string& line)>;

// Whether and how a command's load reads the level's map bitmap.
enum class MapBitmaps {
  // Read when the log chooses it, as the viewer does: for commands that
  // draw the map.
  kLoaded,
  // Read on a thread of its own while the log goes on loading, only to
  // tell whether it loads: for commands that print what a log holds and
  // report a map that cannot be loaded, but draw nothing. See
  // CliLoadSink::FinishMapChecks.
  kChecked,
  // Not read: a command that draws nothing spares itself the file and its
  // failures.
  kSkipped,
};

class CliLoadSink : public LoadSink {
 public:
  // mapDir ends in a separator.
  CliLoadSink(std::string mapDir, EventLineHandler onEventLine,
              MapBitmaps maps = MapBitmaps::kLoaded);

  void AppendEventLine(const std::string& line) override;
  // There are no messages to let through.
  bool PacedMessages() const override { return true; }
  bool WantsMapBitmaps() const override { return maps_ != MapBitmaps::kSkipped; }
  // With kChecked, gives a stand-in at once (its size waits for the check)
  // and leaves the verdict to FinishMapChecks.
  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                              std::string& error) override;
  void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                        const std::string& scaleX, const std::string& scaleY) override;

  // With kChecked, after the load: waits for the maps still being read and
  // leaves the store, the map table and the failures as a load with kLoaded
  // would have left them. A map that cannot be loaded is reported once, in
  // the order the log first chose it, and is given up as the level's map.
  void FinishMapChecks(ReplayStore& store, MapTableType& maps,
                       std::vector<MapLoadFailure>& failures);

 private:
  struct CheckedMap {
    bool loaded = false;
    std::string error;  // why not
    int width = 0;
    int height = 0;
  };
  struct MapCheck {
    std::string fileName;
    std::shared_future<CheckedMap> result;
  };
  class MapBeingChecked;

  std::shared_future<CheckedMap> StartMapCheck(const std::string& fileName);

  std::string mapDir_;
  EventLineHandler onEventLine_;
  MapBitmaps maps_;
  std::vector<MapCheck> checks_;
};

}  // namespace vhr::cli
