// The draw command, the clear step and the map cache's refresh: the boxes
// and check boxes read at the step that needs them, the drawing itself done
// by the renderer on plain values.
#include <string>

#include "platform/convert.h"
#include "render/clear_image.h"
#include "render/lock_on.h"
#include "shell/logic/replay_form.h"

namespace vhr {
namespace {

constexpr const char* kMapFailureMessage = "Could not load or display bitmap";

float BoxFloat(const EditBox& box) {
  return static_cast<float>(StrToFloat(box.Text()));
}

std::string TimeCaption(float time) {
  return FloatToStr(static_cast<double>(time));
}

// The event log's list box as the renderer reads it.
class ListBoxEventLog final : public EventLog {
 public:
  explicit ListBoxEventLog(const ListBox& box) : box_(box) {}
  int Count() const override { return box_.Count(); }
  std::string Item(int index) const override { return box_.Item(index); }

 private:
  const ListBox& box_;
};

}  // namespace

void ReplayForm::ButtonDrawClick() {
  ViewState& view = state_.view;
  view.TimePos = c_.TrackBar1.Position();
  ButtonClearClick();
  if (c_.CheckBox3.Checked()) {
    LockOnShift(view, StrToInt(c_.Edit7.Text()), c_.Image1.Width(), c_.Image1.Height());
  }
  DrawMap();
  c_.LabelZoom.SetCaption(ZoomCaption(StrToFloat(c_.Edit5.Text()), view.Zoom));
  ShowReadouts(DrawTracks());
}

void ReplayForm::ButtonClearClick() {
  ClearImage(c_.Image1.Surface(), c_.Image1.Width(), c_.Image1.Height());
}

void ReplayForm::DrawMapOnly() {
  ButtonClearClick();
  DrawMap();
}

void ReplayForm::RescaleMap() {
  const float sx = BoxFloat(c_.Edit5);
  const float sy = BoxFloat(c_.Edit6);
  const Bitmap* bitmap = CurrentMapBitmap(state_.replay.MapIndex, state_.tables.MapTable);
  if (bitmap != nullptr) RefreshMapCache(c_.Image2, state_.view.Zoom, sx, sy, *bitmap);
}

// The calibration boxes are read only when a map is shown.
void ReplayForm::DrawMap() {
  const Bitmap* bitmap = CurrentMapBitmap(state_.replay.MapIndex, state_.tables.MapTable);
  if (bitmap == nullptr || !c_.CheckBoxMap.Checked()) return;
  const MapCalibration calibration = ReadCalibration();
  if (!DrawMapLayer(c_.Image1.Surface(), c_.Image2, state_.view, calibration, *bitmap)) {
    services_.ShowMessage(kMapFailureMessage);
  }
}

// In this order: the first box that holds no number is the one whose error
// the user sees.
MapCalibration ReplayForm::ReadCalibration() const {
  MapCalibration calibration;
  calibration.sx = BoxFloat(c_.Edit5);
  calibration.sy = BoxFloat(c_.Edit6);
  calibration.ox = BoxFloat(c_.Edit3);
  calibration.oy = BoxFloat(c_.Edit4);
  return calibration;
}

ReplayReadouts ReplayForm::DrawTracks() {
  const TrackPassSettings settings{.lines = c_.CheckBox1.Checked(),
                                   .showAll = c_.CheckBox2.Checked(),
                                   .timePos = static_cast<float>(state_.view.TimePos),
                                   .timeSpan = state_.view.TimeSpan};
  const MarkerStyle style{.names = c_.CheckBoxNames.Checked(), .imageHeight = c_.Image1.Height()};
  const ListBoxEventLog eventLog(c_.ListBox1);
  return DrawTracksAndMarkers(state_.replay, index_, eventLog, settings, style, state_.view,
                              c_.Image1.Surface());
}

// A window that drew nothing keeps the start it showed before.
void ReplayForm::ShowReadouts(const ReplayReadouts& readouts) {
  if (readouts.windowStart) c_.Label5.SetCaption(TimeCaption(*readouts.windowStart));
  if (readouts.windowEnd) c_.Label4.SetCaption(TimeCaption(*readouts.windowEnd));
  c_.Label16.SetCaption(readouts.players);
}

}  // namespace vhr
