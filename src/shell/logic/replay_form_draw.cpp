// The draw command, the clear step and the map cache's refresh: the boxes
// and check boxes read at the step that needs them, the drawing itself done
// by the renderer on plain values. Show All's reuse of its picture is in
// replay_form_show_all.cpp.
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
  const MapView map = ReadMapView();
  if (c_.CheckBox2.Checked()) {
    DrawShowAll(map);
  } else {
    DrawAfresh(map);
  }
}

void ReplayForm::ButtonClearClick() {
  ClearImage(c_.Image1.Surface(), c_.Image1.Width(), c_.Image1.Height());
}

void ReplayForm::DrawMapOnly() {
  showAll_.Forget();
  ButtonClearClick();
  DrawMap(ReadMapView());
}

void ReplayForm::RescaleMap() {
  RescaleMapOf(CurrentMapBitmap(state_.replay.MapIndex, state_.tables.MapTable));
}

void ReplayForm::RescaleMapOf(const Bitmap* bitmap) {
  const float sx = BoxFloat(c_.Edit5);
  const float sy = BoxFloat(c_.Edit6);
  if (bitmap == nullptr) return;
  ++mapCacheGeneration_;
  RefreshMapCache(c_.Image2, state_.view.Zoom, sx, sy, *bitmap);
}

// The calibration boxes are read only when a map is shown.
ReplayForm::MapView ReplayForm::ReadMapView() const {
  if (CurrentMapBitmap(state_.replay.MapIndex, state_.tables.MapTable) == nullptr ||
      !c_.CheckBoxMap.Checked()) {
    return {};
  }
  return {state_.tables.MapTable[static_cast<size_t>(state_.replay.MapIndex)].bitmap,
          ReadCalibration()};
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

// Everything from the map layer on. The clear step blackens only the image
// control's rectangle: beyond it, on a surface larger than the control, the
// drawing lands on whatever was there before, and a kept Show All picture
// holds that part as it stood when it was kept. So the kept picture stays
// true only while nothing but clear steps and its own reuse touch the
// surface, and any drawing afresh forgets it.
ReplayForm::FreshDrawing ReplayForm::DrawAfresh(const MapView& map) {
  showAll_.Forget();
  FreshDrawing drawn;
  drawn.mapFailed = !DrawMap(map);
  ShowZoomCaption();
  drawn.readouts = DrawTracks();
  ShowReadouts(drawn.readouts);
  return drawn;
}

// False when the map layer failed; the user is told.
bool ReplayForm::DrawMap(const MapView& map) {
  if (map.bitmap == nullptr) return true;
  if (DrawMapLayer(c_.Image1.Surface(), c_.Image2, state_.view, map.calibration, *map.bitmap)) {
    return true;
  }
  services_.ShowMessage(kMapFailureMessage);
  return false;
}

void ReplayForm::ShowZoomCaption() {
  c_.LabelZoom.SetCaption(ZoomCaption(StrToFloat(c_.Edit5.Text()), state_.view.Zoom));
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
