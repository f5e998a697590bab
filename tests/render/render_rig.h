// What the drawing steps read and write, as plain values on recording
// surfaces, at the window's start-up view: origin (800, 600), zoom 0.03,
// Lines / Points and Names on.
#pragma once

#include <string>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"
#include "render/track_index.h"
#include "render/tracks_and_markers.h"
#include "support/recording_canvas.h"
#include "support/vector_event_log.h"

namespace vhr::test {

struct RenderRig {
  RecordingCanvas surface{1600, 1200, "Image1"};
  RecordingCanvas cache{1600, 1600, "Image2"};
  ReplayStore store;
  VectorEventLog eventLog;
  ViewState view{.OriginX = 800, .OriginY = 600};
  TrackIndex index;
  TrackPassSettings settings{.lines = true, .showAll = false, .timePos = 0, .timeSpan = 10};
  MarkerStyle style{.names = true, .imageHeight = 1200};

  ReplayReadouts DrawTracks(TrackWalk walk = TrackWalk::kIndexed) {
    return DrawTracksAndMarkers(store, index, eventLog, settings, style, view, surface, walk);
  }

  const std::vector<std::string>& Calls() const { return surface.Calls(); }
};

}  // namespace vhr::test
