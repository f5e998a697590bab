// The Open command around the core load.
#include <string>

#include "logimport/file_source.h"
#include "logimport/game_log_loader.h"
#include "platform/truncate.h"
#include "shell/logic/replay_form.h"

namespace vhr {
namespace {

constexpr int kTimeTickSpacing = 60;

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
    c_.Edit5.SetText(scaleX);
    c_.Edit6.SetText(scaleY);
    c_.Edit3.SetText(offsetX);
    c_.Edit4.SetText(offsetY);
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
