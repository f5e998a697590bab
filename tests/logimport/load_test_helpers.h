// A load sink that records what a load does, and a one-call load of inline
// log text for the log import tests.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"

namespace vhr::test {

struct Calibration {
  std::string offsetX, offsetY, scaleX, scaleY;
  friend bool operator==(const Calibration&, const Calibration&) = default;
};

class RecordingSink : public LoadSink {
 public:
  void AppendEventLine(const std::string& line) override { eventLog.push_back(line); }
  bool WantsMapBitmaps() const override { return wantsMaps; }
  LoadRequest ProcessMessages(const LoadProgress& progress) override {
    ++processMessagesCalls;
    lastProgress = progress;
    bytesAtEachCall.push_back(progress.bytesRead);
    return processMessagesCalls == cancelAtCall ? LoadRequest::kCancel : LoadRequest::kGoOn;
  }
  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                              std::string& error) override;
  void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                        const std::string& scaleX, const std::string& scaleY) override {
    calibrations.push_back({offsetX, offsetY, scaleX, scaleY});
  }
  void MapLoaded() override { ++loadedMaps; }

  std::vector<std::string> eventLog;
  bool wantsMaps = true;
  int processMessagesCalls = 0;
  LoadProgress lastProgress;
  std::vector<uint64_t> bytesAtEachCall;
  int cancelAtCall = 0;               // the user cancels the load at this call (from 1)
  std::vector<std::string> mapLoads;  // file names asked for, in order
  std::set<std::string> missingMaps;  // these fail to load
  std::vector<Calibration> calibrations;
  int loadedMaps = 0;
};

// Everything one load touches, fresh from start-up.
struct LoadRun {
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  RecordingSink sink;
  LoadResult result;

  // Loads log text into this run (the replay is not emptied first).
  void Load(std::string_view log);
  // Event log lines of the numbered event lines, in order.
  std::vector<std::string> EventLines() const;
};

LoadRun LoadText(std::string_view log);

}  // namespace vhr::test
