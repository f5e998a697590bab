// A load sink that records what a load does, and a one-call load of inline
// log text for the log import tests.
#pragma once

#include <cstdint>
#include <functional>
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
  bool PacedMessages() const override { return paced; }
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
  bool paced = false;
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

// piece again and again, until the text is at least bytes long.
std::string Repeated(const std::string& piece, size_t bytes);

// One field of a stored sample, for tables of which line sets what.
using Field = std::function<double(const gameeventtype&)>;

inline const Field kTime = [](const gameeventtype& s) { return s.time; };
inline const Field kPid = [](const gameeventtype& s) { return s.pid; };
inline const Field kX = [](const gameeventtype& s) { return s.x; };
inline const Field kY = [](const gameeventtype& s) { return s.y; };
inline const Field kZ = [](const gameeventtype& s) { return s.z; };
inline const Field kDirX = [](const gameeventtype& s) { return s.dir.x; };
inline const Field kUpY = [](const gameeventtype& s) { return s.up.y; };
inline const Field kRightZ = [](const gameeventtype& s) { return s.right.z; };
inline const Field kHealth = [](const gameeventtype& s) { return s.health; };
inline const Field kVehicle = [](const gameeventtype& s) { return s.vehicle; };
inline const Field kFuel = [](const gameeventtype& s) { return s.fuel; };
inline const Field kArmour = [](const gameeventtype& s) { return s.armour; };
inline const Field kAmmo = [](const gameeventtype& s) { return s.ammo; };
inline const Field kBombs = [](const gameeventtype& s) { return s.bombs; };
inline const Field kGas = [](const gameeventtype& s) { return s.gas; };
inline const Field kFlags = [](const gameeventtype& s) { return s.flags; };

}  // namespace vhr::test
