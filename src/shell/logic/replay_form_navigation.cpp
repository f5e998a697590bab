// Zoom, pan, the sliders, the check boxes, Enter in the boxes, and the
// player names and colours.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/convert.h"
#include "platform/truncate.h"
#include "shell/logic/replay_form.h"
#include "shell/logic/zoom_range.h"

namespace vhr {
namespace {

constexpr char kEnter = 13;
// The zoom-in factor is the double nearest 1.1; zooming out divides by that
// very double in extended precision, not by 11/10.
constexpr long double kZoomInFactor = 1.1;
constexpr long double kZoomOutFactor = 1.0L / kZoomInFactor;
// The origin moved so that the point at the centre of a control of the given
// size stays there when the zoom goes from z0 to z1.
int32_t Recentre(int32_t origin, int size, float z0, float z1) {
  const long double half = static_cast<long double>(size) * 0.5L;
  return TruncToInt((origin - half) / z0 * z1 + half);
}

int32_t SaturatingAdd(int32_t origin, int64_t delta) {
  const int64_t sum = static_cast<int64_t>(origin) + delta;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

bool IsPlayerId(int id) {
  return id >= 0 && id < kPlayerSlots;
}

}  // namespace

void ReplayForm::SpeedButtonZoomInClick() {
  ZoomBy(kZoomInFactor);
}

void ReplayForm::SpeedButtonZoomOutClick() {
  ZoomBy(kZoomOutFactor);
}

void ReplayForm::ZoomBy(long double factor) {
  ViewState& view = state_.view;
  const float z0 = view.Zoom;
  const long double product = z0 * factor;
  // Checked before narrowing: a value beyond float's range has no float.
  if (!ZoomInRange(product)) return;
  const auto z1 = static_cast<float>(product);
  if (!ZoomInRange(z1)) return;
  ButtonClearClick();
  view.Zoom = z1;
  view.OriginX = Recentre(view.OriginX, c_.Image1.Width(), z0, z1);
  view.OriginY = Recentre(view.OriginY, c_.Image1.Height(), z0, z1);
  RescaleMap();
  ButtonDrawClick();
}

void ReplayForm::Image1MouseUp(int x, int y) {
  ButtonClearClick();
  ViewState& view = state_.view;
  view.OriginX = SaturatingAdd(view.OriginX, int64_t{c_.Image1.Width() / 2} - x);
  view.OriginY = SaturatingAdd(view.OriginY, int64_t{c_.Image1.Height() / 2} - y);
  ButtonDrawClick();
}

void ReplayForm::TrackBar1Change() {
  ButtonClearClick();
  ButtonDrawClick();
}

void ReplayForm::TrackBar2Change() {
  const int position = c_.TrackBar2.Position();
  state_.view.TimeSpan = position;
  c_.Label3.SetCaption(IntToStr(position));
  ButtonClearClick();
  ButtonDrawClick();
}

void ReplayForm::CheckBox1Click() {
  ButtonDrawClick();
}

void ReplayForm::CheckBox2Click() {
  ButtonDrawClick();
}

void ReplayForm::CheckBoxMapClick() {
  ButtonDrawClick();
}

void ReplayForm::Edit3KeyPress(char key) {
  // The map cache is not refreshed here: a new scale shows fully only after
  // the next zoom step or Open.
  if (key == kEnter) ButtonDrawClick();
}

void ReplayForm::Edit1KeyPress(char key) {
  if (key != kEnter) return;
  const int id = StrToInt(c_.Edit1.Text());
  if (!IsPlayerId(id)) return;
  c_.Edit2.SetText(state_.replay.PlayerNames[static_cast<size_t>(id)]);
}

void ReplayForm::Edit2KeyPress(char key) {
  if (key != kEnter) return;
  const int id = StrToInt(c_.Edit1.Text());
  if (!IsPlayerId(id)) return;
  const auto slot = static_cast<size_t>(id);
  // Stored before the dialog, so a cancelled dialog keeps the new name.
  state_.replay.PlayerNames[slot] = c_.Edit2.Text();
  Color colour = state_.tables.PlayerColours[slot];
  if (services_.ExecuteColorDialog(colour)) state_.tables.PlayerColours[slot] = colour;
  ButtonDrawClick();
}

}  // namespace vhr
