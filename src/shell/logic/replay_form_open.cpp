// The Open command around the core load.
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "logimport/file_source.h"
#include "logimport/game_log_loader.h"
#include "platform/truncate.h"
#include "shell/logic/log_preload.h"
#include "shell/logic/replay_form.h"

namespace vhr {
namespace {

constexpr int kTimeTickSpacing = 60;
// How long the Open waits for a preload between rounds of messages; the
// message pump itself keeps to its own pace.
constexpr std::chrono::milliseconds kPreloadPoll{5};

// Keeps the window disabled for the length of one load and enables it
// again however the load ends, a failing redraw included.
class DisabledWindow {
 public:
  explicit DisabledWindow(FormServices& services) : services_(services) {
    services_.SetFormEnabled(false);
  }
  ~DisabledWindow() { services_.SetFormEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  FormServices& services_;
};

// What the load reaches outside the replay store: the event log, the
// message pump, the map files beside the executable and the map boxes.
class FormLoadSink : public LoadSink {
 public:
  FormLoadSink(FormControls& controls, FormServices& services, ReplayForm& form)
      : c_(controls), services_(services), form_(form) {}

  void AppendEventLine(const std::string& line) override { c_.ListBox1.AddItem(line); }

  LoadRequest ProcessMessages(const LoadProgress& progress) override {
    return services_.ProcessMessages(progress);
  }
  bool PacedMessages() const override { return services_.PacedMessages(); }

  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                              std::string& error) override {
    return services_.LoadBitmap(form_.ExeDir() + fileName, error);
  }

  void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                        const std::string& scaleX, const std::string& scaleY) override {
    form_.ShowCalibration(offsetX, offsetY, scaleX, scaleY);
  }

  void MapLoaded() override { form_.RescaleMap(); }

 private:
  FormControls& c_;
  FormServices& services_;
  ReplayForm& form_;
};

}  // namespace

void ReplayForm::File1Click() {
  std::string path;
  if (!services_.ExecuteOpenDialog(path)) return;
  OpenLog(path);
}

bool ReplayForm::OpenLog(const std::string& path) {
  FileByteSource log(path);
  const LoadResult result =
      LoadLog(log, log.Size(),
              [this](const std::vector<MapLoadFailure>& failures) { ReportMapFailures(failures); });
  return ReportLoadEnd(path, result);
}

bool ReplayForm::OpenPreloaded(LogPreload& preload) {
  std::optional<LoadResult> result;
  if (preload.Started()) result = LoadPreloaded(preload);
  // Not started, or left to the Open: the Open loads the log itself.
  if (!result) return OpenLog(preload.Path());
  return ReportLoadEnd(preload.Path(), *result);
}

bool ReplayForm::ReportLoadEnd(const std::string& path, const LoadResult& result) {
  if (!result.opened) {
    services_.ShowMessage("Could not open the log: " + FileFailure(path, result.openError));
  } else if (!result.readError.empty()) {
    services_.ShowMessage("The log could not be read to its end; the replay shows what was read: " +
                          FileFailure(path, result.readError));
  } else if (result.cancelled) {
    services_.ShowMessage("The log was not read to its end; the replay shows what was read: " +
                          FileFailure(path, "the load was cancelled"));
  }
  return result.opened && result.readError.empty() && !result.cancelled;
}

LoadResult ReplayForm::LoadLog(ByteSource& log, uint64_t size, const MapFailureReport& reportMaps) {
  const DisabledWindow disabled(services_);
  ResetForLoad();
  FormLoadSink sink(c_, services_, *this);
  LoadResult result = LoadGameLogFromSource(log, size, state_.replay, state_.tables.MapTable, sink);
  if (result.opened) {
    // Told before the redraws, which may fail on a box's text.
    reportMaps(result.mapFailures);
    FinishLoad(result.totalText);
  }
  return result;
}

// As LoadLog, with the preload's thread doing the reading: the window
// keeps its messages going while it waits, and a cancel reaches the load.
// Nothing when the log is left to the Open after all.
std::optional<LoadResult> ReplayForm::LoadPreloaded(LogPreload& preload) {
  const DisabledWindow disabled(services_);
  ResetForLoad();
  while (!preload.WaitFor(kPreloadPoll)) {
    if (services_.ProcessMessages(preload.Progress()) == LoadRequest::kCancel) preload.Cancel();
  }
  PreloadedLog log = preload.Take();
  const auto decode = [this](const std::string& path, std::string& error) {
    return services_.LoadBitmap(path, error);
  };
  if (log.leftToTheOpen || !DecodePendingMaps(log, decode)) return std::nullopt;
  // A file that could not be opened leaves its lines in the event log too.
  ShowPreloaded(log);
  if (log.result.opened) {
    ReportMapFailures(log.result.mapFailures);
    FinishLoad(log.result.totalText);
  }
  return std::move(log.result);
}

// Leaves the window, the replay and the map table as the same load on this
// thread would have: the event log's lines, the samples and what was read
// with them, the maps' bitmaps, and for each map shown on the way, its
// calibration in the boxes and a refresh of the map cache.
void ReplayForm::ShowPreloaded(PreloadedLog& log) {
  c_.ListBox1.AddItems(std::move(log.eventLines));
  state_.replay.EventList.ReplaceWith(std::move(log.store.EventList));
  CopyAllButSamples(log.store, state_.replay);
  for (size_t i = 0; i < log.maps.size(); ++i) {
    state_.tables.MapTable[i].bitmap = std::move(log.maps[i].bitmap);
  }
  for (const PreloadedMap& map : log.shownMaps) {
    ShowCalibration(map.offsetX, map.offsetY, map.scaleX, map.scaleY);
    RescaleMapOf(map.bitmap.get());
  }
}

void ReplayForm::ShowCalibration(const std::string& offsetX, const std::string& offsetY,
                                 const std::string& scaleX, const std::string& scaleY) {
  c_.Edit5.SetText(scaleX);
  c_.Edit6.SetText(scaleY);
  c_.Edit3.SetText(offsetX);
  c_.Edit4.SetText(offsetY);
}

void ReplayForm::ResetForLoad() {
  state_.replay.EventList.Clear();
  c_.ListBox1.Clear();
  state_.view.OriginX = c_.Image1.Width() / 2;
  state_.view.OriginY = c_.Image1.Height() / 2;
  // Clamped into the previous load's range; a moved position redraws the
  // now empty list through TrackBar1Change.
  c_.TrackBar1.SetPosition(0);
}

void ReplayForm::FinishLoad(const std::string& totalText) {
  c_.Label10.SetCaption(totalText);
  ButtonDrawClick();
  const SampleList& samples = state_.replay.EventList;
  // Without samples there is no span to show: the range stays as it was.
  if (samples.Empty()) return;
  // A new Min above the old Max is ignored by the slider, so the order
  // matters for logs that start late; either may redraw via TrackBar1Change.
  c_.TrackBar1.SetMin(TruncToInt(samples.First().time));
  c_.TrackBar1.SetMax(TruncToInt(samples.Last().time));
  c_.TrackBar1.SetFrequency(kTimeTickSpacing);
}

void ReplayForm::ReportMapFailures(const std::vector<MapLoadFailure>& failures) {
  for (const MapLoadFailure& failure : failures) {
    services_.ShowMessage("The map could not be loaded; the replay is shown without it: " +
                          FileFailure(exeDir_ + failure.fileName, failure.reason));
  }
}

}  // namespace vhr
