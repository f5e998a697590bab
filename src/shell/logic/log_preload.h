// A log named when the viewer starts, loaded on a thread of its own while
// the window is still being built, so that the Open that follows waits only
// for what is left of the load. The load works on copies of the program's
// replay and map table; what it would have done to the window on the way
// (the event log's lines, the calibration boxes, the map cache) is kept, for
// ReplayForm::OpenPreloaded to do on the window's thread once it ends.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"
#include "platform/bitmap.h"
#include "shell/logic/program_state.h"

namespace vhr {

// A map that the load selected and loaded, with its calibration as the
// four boxes show it.
struct PreloadedMap {
  std::string offsetX;
  std::string offsetY;
  std::string scaleX;
  std::string scaleY;
  std::shared_ptr<const Bitmap> bitmap;
};

// A map the load left for the Open to decode: a BMP in its plainest form,
// which is known to load from its headers alone (PlainBmpFileSize). Only a
// preload without a decoder makes these (see LogPreload), and the Open
// decodes them (DecodePendingMaps) before anything is drawn with them.
class PendingBitmap final : public Bitmap {
 public:
  PendingBitmap(std::string path, BitmapSize size) : path_(std::move(path)), size_(size) {}
  int Width() const override { return size_.width; }
  int Height() const override { return size_.height; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  BitmapSize size_;
};

struct PreloadedLog {
  // The load met a map that only a decoder can judge and stopped, having
  // none: nothing here is to be shown, and the Open loads the log itself.
  bool leftToTheOpen = false;
  LoadResult result;
  ReplayStore store;
  MapTableType maps;
  std::vector<std::string> eventLines;  // in the order the load wrote them
  std::vector<PreloadedMap> shownMaps;  // each time a level's map came up
};

class LogPreload {
 public:
  // Loads a bitmap file by its path; null on failure, with error set.
  using BitmapLoader =
      std::function<std::shared_ptr<const Bitmap>(const std::string& path, std::string& error)>;

  // Starts loading the log at path, over the state's replay (all but its
  // samples, which the Open clears) and map table as they are now; the maps
  // come from exeDir, which ends in a separator. Without loadBitmap (a
  // preload started before the program's image readers are loaded), a map
  // file that cannot be opened fails as it would with them, a plain BMP is
  // left pending (PendingBitmap), and any other map leaves the log to the
  // Open (PreloadedLog::leftToTheOpen).
  LogPreload(std::string path, const ProgramState& state, std::string exeDir,
             BitmapLoader loadBitmap);
  // Cancels a load still running and waits for its thread.
  ~LogPreload();
  LogPreload(const LogPreload&) = delete;
  LogPreload& operator=(const LogPreload&) = delete;

  const std::string& Path() const { return path_; }
  // False when no thread could be made, or once the load was taken:
  // nothing is loaded, and the Open loads the log itself.
  bool Started() const { return thread_.joinable(); }
  // Waits up to timeout; true once the load has ended.
  bool WaitFor(std::chrono::milliseconds timeout);
  LoadProgress Progress() const;
  // The load stops at its next round of messages and keeps what it read.
  void Cancel() { cancelled_ = true; }
  bool CancelRequested() const { return cancelled_; }
  // Waits for the load to end and hands over what it left; once only. A
  // failure that ended the load's thread is thrown here.
  PreloadedLog Take();

 private:
  class Sink;
  void Run() noexcept;
  std::shared_ptr<const Bitmap> LoadMap(const std::string& path, std::string& error);

  std::string path_;
  std::string exeDir_;
  BitmapLoader loadBitmap_;
  PreloadedLog log_;
  std::exception_ptr failure_;
  std::atomic<bool> cancelled_{false};
  std::atomic<uint64_t> bytesRead_{0};
  std::atomic<uint64_t> fileSize_{0};
  std::mutex mutex_;
  std::condition_variable endedSignal_;
  bool ended_ = false;  // guarded by mutex_
  std::thread thread_;  // last: started once everything above is in place
};

// Decodes, with decode, each map that the load left pending, in the order
// the load met them, and puts the decoded bitmaps in their place. False when
// one fails after all (its file changed since the load looked at it, or
// memory ran out): the log is then best loaded again.
bool DecodePendingMaps(PreloadedLog& log, const LogPreload::BitmapLoader& decode);

}  // namespace vhr
