// The level selection step, run after every level number line: picks the
// level's map, loads its bitmap and shows its calibration.
#pragma once

#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"

namespace vhr {

// A bitmap that cannot be loaded leaves the level without a map (MapIndex
// -1) and is added to failures, once per file; the load goes on. A sink
// that wants no bitmaps gets the map index alone.
void SelectLevelMap(ReplayStore& store, MapTableType& maps, LoadSink& sink,
                    std::vector<MapLoadFailure>& failures);

}  // namespace vhr
