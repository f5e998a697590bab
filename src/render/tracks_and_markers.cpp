/*
 * Draws a replay frame in two passes: the track pass walks the samples through a painter that also
 * draws event lines, then the marker pass starts from the last sample visited, and both passes
 * fill the read-outs.
 */
#include "render/tracks_and_markers.h"

#include <utility>

namespace vhr {
namespace {

constexpr Color kEventLineColour = 0x0000FF;

TrackPassResult RunWalk(TrackWalk walk, const SampleList& list, TrackIndex& index,
                        const TrackPassSettings& settings, TrackPainter& painter) {
  if (walk == TrackWalk::kFromHead) return RunTrackPassFromHead(list, settings, painter);
  return RunTrackPass(list, index, settings, painter);
}

}  // namespace

ReplayReadouts DrawTracksAndMarkers(const ReplayStore& store, TrackIndex& index,
                                    const EventLog& eventLog, const TrackPassSettings& settings,
                                    const MarkerStyle& style, ViewState& view, Canvas& canvas,
                                    TrackWalk walk) {
  // Set before the painter is built, so every line drawn afterwards uses this colour.
  canvas.SetFontColor(kEventLineColour);
  const EventLines events(eventLog, store.EventLinePositions);
  TrackPainter painter(canvas, view, settings, events);
  const TrackPassResult tracks = RunWalk(walk, store.EventList, index, settings, painter);
  ReplayReadouts readouts;
  readouts.windowStart = painter.WindowStart();
  // On an empty list, only windowStart is taken from the painter, and the marker pass never runs.
  if (!tracks.visitedAny) return readouts;
  readouts.windowEnd = tracks.endTime;
  MarkerPassResult markers =
      RunMarkerPass(store.EventList, tracks.lastVisited, style, store.PlayerNames, view, canvas);
  readouts.players = std::move(markers.players);
  readouts.recordedScreens = markers.recorded;
  return readouts;
}

}  // namespace vhr
