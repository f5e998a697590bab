/*
 * Picks the map for store.LevelNo and, when the sink wants bitmaps, loads its bitmap. A failed
 * load sets MapIndex back to -1 and records the file in failures. A loaded one has its offsets and
 * scales written as text, then the sink is told.
 */
#include "logimport/level_select.h"

#include <algorithm>

#include "platform/convert.h"

namespace vhr {

void SelectLevelMap(ReplayStore& store, MapTableType& maps, LoadSink& sink,
                    std::vector<MapLoadFailure>& failures) {
  store.MapIndex = MapIndexForLevel(store.LevelNo);
  // At -1 there is no map, so maps is never indexed with it.
  if (store.MapIndex == -1 || !sink.WantsMapBitmaps()) return;
  MapInfo& map = maps[static_cast<size_t>(store.MapIndex)];
  std::string error;
  map.bitmap = sink.LoadMapBitmap(map.fileName, error);
  if (map.bitmap == nullptr) {
    store.MapIndex = -1;
    // A level that comes up again fails again; the user hears of it once.
    const auto sameFile = [&](const MapLoadFailure& f) { return f.fileName == map.fileName; };
    if (std::none_of(failures.begin(), failures.end(), sameFile)) {
      failures.push_back({map.fileName, error});
    }
    return;
  }
  sink.WriteCalibration(FloatToStr(map.offsetX), FloatToStr(map.offsetY), FloatToStr(map.scaleX),
                        FloatToStr(map.scaleY));
  sink.MapLoaded();
}

}  // namespace vhr
