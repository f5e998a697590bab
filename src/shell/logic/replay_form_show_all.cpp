// Show All draws its picture once and puts it back while nothing it is
// drawn from has changed.
#include <bit>
#include <utility>

#include "shell/logic/replay_form.h"

namespace vhr {

// Reached after the clear step, the lock-on shift and the reading of the
// map boxes, so a box that holds no number ends the redraw with the same
// picture and error whether or not a picture is kept. The zoom caption is
// shown before the picture is put back: its own read of the scale box is
// what ends the redraw when no map is shown.
void ReplayForm::DrawShowAll(const MapView& map) {
  ShowAllKey key = ShowAllKeyNow(map);
  if (showAll_.Holds(key)) {
    ShowZoomCaption();
    ShowReadouts(showAll_.Reuse(c_.Image1.Surface(), state_.view));
    return;
  }
  const FreshDrawing drawn = DrawAfresh(map);
  // A picture whose map failed is not kept, so every redraw that draws it
  // tells of the failure again, as it would without the reuse.
  if (!drawn.mapFailed) {
    showAll_.Keep(std::move(key), c_.Image1.Surface(), drawn.readouts, state_.view);
  }
}

// What a Show All picture, and what its redraw leaves besides pixels (the
// read-outs and the marker positions in PlayerScreen), depends on:
// - the surface, and the image control's width and height: the clear
//   step's rectangle and the height ticks at the control's bottom;
// - the samples: the list's generation (a new Open) and count; a stored
//   sample never changes;
// - the player names, for the labels (taken even with Names unticked);
//   vehicle names are fixed;
// - Zoom, and the origin after this redraw's lock-on shift: ticking Lock on
//   Player or changing its id matters only when it moves the origin, and a
//   locked player whose marker was never drawn moves it at every redraw;
// - Lines / Points and Names;
// - the map drawn (none when no level map is loaded or Map is unticked)
//   and, with a map, the four calibration values as read and the map
//   cache's generation: Enter in a scale box redraws over the cache made for
//   the old scale, and only RescaleMap writes the cache.
// Show All ignores the time slider, the window length and the event log, so
// they are not in it. What the key cannot show is drawing on the surface
// beyond the control's rectangle since the picture was kept: DrawAfresh
// forgets the picture for that.
ShowAllKey ReplayForm::ShowAllKeyNow(const MapView& map) {
  const ViewState& view = state_.view;
  ShowAllKey key;
  key.surface = &c_.Image1.Surface();
  key.width = c_.Image1.Width();
  key.height = c_.Image1.Height();
  key.listGeneration = state_.replay.EventList.Generation();
  key.sampleCount = state_.replay.EventList.Count();
  key.names = state_.replay.PlayerNames;
  key.zoomBits = std::bit_cast<uint32_t>(view.Zoom);
  key.originX = view.OriginX;
  key.originY = view.OriginY;
  key.lines = c_.CheckBox1.Checked();
  key.labels = c_.CheckBoxNames.Checked();
  if (map.bitmap != nullptr) {
    const MapCalibration& cal = map.calibration;
    key.map = map.bitmap;
    key.calibrationBits = {std::bit_cast<uint32_t>(cal.sx), std::bit_cast<uint32_t>(cal.sy),
                           std::bit_cast<uint32_t>(cal.ox), std::bit_cast<uint32_t>(cal.oy)};
    key.mapCacheGeneration = mapCacheGeneration_;
  }
  return key;
}

}  // namespace vhr
