#include "shell/logic/log_preload.h"

#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "logimport/file_source.h"
#include "platform/bmp_layout.h"
#include "platform/readable_file.h"

namespace vhr {

// Keeps what the load does to the window instead of doing it: the thread
// that runs the load must not touch the window's controls.
class LogPreload::Sink : public LoadSink {
 public:
  explicit Sink(LogPreload& preload) : p_(preload) {}

  void AppendEventLine(const std::string& line) override { p_.log_.eventLines.push_back(line); }

  LoadRequest ProcessMessages(const LoadProgress& progress) override {
    p_.bytesRead_.store(progress.bytesRead, std::memory_order_relaxed);
    const bool stop = p_.cancelled_ || p_.log_.leftToTheOpen;
    return stop ? LoadRequest::kCancel : LoadRequest::kGoOn;
  }
  // Cancelling is all that can happen between rounds, and a flag tells it.
  bool PacedMessages() const override { return true; }

  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                              std::string& error) override {
    loaded_ = p_.LoadMap(p_.exeDir_ + fileName, error);
    return loaded_;
  }

  void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                        const std::string& scaleX, const std::string& scaleY) override {
    calibration_ = {offsetX, offsetY, scaleX, scaleY, nullptr};
  }

  // The map just loaded is the one its calibration was written for.
  void MapLoaded() override {
    calibration_.bitmap = loaded_;
    p_.log_.shownMaps.push_back(calibration_);
  }

 private:
  LogPreload& p_;
  std::shared_ptr<const Bitmap> loaded_;
  PreloadedMap calibration_;
};

LogPreload::LogPreload(std::string path, const ProgramState& state, std::string exeDir,
                       BitmapLoader loadBitmap)
    : path_(std::move(path)), exeDir_(std::move(exeDir)), loadBitmap_(std::move(loadBitmap)) {
  CopyAllButSamples(state.replay, log_.store);
  log_.maps = state.tables.MapTable;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // Not started: the Open loads the log on its own thread instead.
  }
}

LogPreload::~LogPreload() {
  if (!thread_.joinable()) return;
  Cancel();
  thread_.join();
}

void LogPreload::Run() noexcept {
  try {
    FileByteSource log(path_);
    fileSize_ = log.Size();
    Sink sink(*this);
    log_.result = LoadGameLogFromSource(log, log.Size(), log_.store, log_.maps, sink);
  } catch (...) {
    failure_ = std::current_exception();
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  endedSignal_.notify_all();
}

std::shared_ptr<const Bitmap> LogPreload::LoadMap(const std::string& path, std::string& error) {
  if (loadBitmap_) return loadBitmap_(path, error);
  ReadableFile opened = OpenReadableFile(path, FileKinds::kRegularOnly);
  if (!opened.error.empty()) {
    error = opened.error;
    return nullptr;
  }
  if (const std::optional<BitmapSize> size = PlainBmpFileSize(opened)) {
    return std::make_shared<PendingBitmap>(path, *size);
  }
  // Whether it loads, and why not, only a decoder can tell; the load
  // stops at its next round of messages.
  log_.leftToTheOpen = true;
  return nullptr;
}

bool LogPreload::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return endedSignal_.wait_for(lock, timeout, [this] { return ended_; });
}

LoadProgress LogPreload::Progress() const {
  return {bytesRead_.load(std::memory_order_relaxed), fileSize_.load(std::memory_order_relaxed)};
}

PreloadedLog LogPreload::Take() {
  if (thread_.joinable()) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return std::move(log_);
}

bool DecodePendingMaps(PreloadedLog& log, const LogPreload::BitmapLoader& decode) {
  // Each map loaded on the way was shown, in the order loaded; the map
  // table holds the last one loaded of each map. Keyed by the pending maps
  // themselves, which it keeps, so that no key is freed and its address
  // taken again meanwhile.
  std::map<std::shared_ptr<const Bitmap>, std::shared_ptr<const Bitmap>> decoded;
  for (PreloadedMap& map : log.shownMaps) {
    const auto* pending = dynamic_cast<const PendingBitmap*>(map.bitmap.get());
    if (pending == nullptr) continue;
    std::string error;
    std::shared_ptr<const Bitmap> bitmap = decode(pending->Path(), error);
    if (bitmap == nullptr) return false;
    map.bitmap = decoded[std::exchange(map.bitmap, nullptr)] = std::move(bitmap);
  }
  for (MapInfo& map : log.maps) {
    const auto found = decoded.find(map.bitmap);
    if (found != decoded.end()) map.bitmap = found->second;
  }
  return true;
}

}  // namespace vhr
