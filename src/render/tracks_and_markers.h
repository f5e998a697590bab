// The replay's samples onto the image: the tracks of the time window with
// the event lines they bring, then the markers of the window's last time.
// Everything it reads is a plain value; what the window shows of it comes
// back as the read-outs' values.
#pragma once

#include <optional>
#include <string>

#include "data/replay_store.h"
#include "data/view_state.h"
#include "platform/canvas.h"
#include "render/marker_pass.h"
#include "render/track_index.h"
#include "render/track_painter.h"
#include "render/track_pass.h"

namespace vhr {

struct ReplayReadouts {
  std::optional<float> windowStart;  // the first drawn sample's time; none when nothing was drawn
  std::optional<float> windowEnd;    // where the track pass stopped; none for an empty list
  std::string players;               // the marker pass's text: empty when it ends on the list head
  PlayerSet recordedScreens;         // ids whose view.PlayerScreen entry the markers wrote
};

// Draws with the event lines' font colour set first. Updates index to the
// store's samples (for the indexed walk) and view.PlayerScreen for every
// marker drawn.
ReplayReadouts DrawTracksAndMarkers(const ReplayStore& store, TrackIndex& index,
                                    const EventLog& eventLog, const TrackPassSettings& settings,
                                    const MarkerStyle& style, ViewState& view, Canvas& canvas,
                                    TrackWalk walk = TrackWalk::kIndexed);

}  // namespace vhr
