#include "render/track_pass.h"

namespace vhr {
namespace {

const gameeventtype* PreviousOfPlayer(const SampleList& list, const TrackIndex& index, size_t i) {
  const uint32_t previous = index.PreviousOfPlayer(i);
  return previous == TrackIndex::kNone ? nullptr : &list[previous];
}

TrackPassResult RanToEnd(const SampleList& list) {
  return {true, list.Count() - 1, list.Last().time};
}

TrackPassResult DrawAll(const SampleList& list, TrackIndex& index, TrackPainter& painter) {
  index.Update(list);
  for (size_t i = 0; i < list.Count(); ++i) painter.Draw(list[i], PreviousOfPlayer(list, index, i));
  return RanToEnd(list);
}

}  // namespace

// The window starts at the first sample not before TimePos and ends at the
// sample where the change count since then reaches TimeSpan. Inside it,
// samples before TimePos (times need not grow) are still skipped.
TrackPassResult RunTrackPass(const SampleList& list, TrackIndex& index,
                             const TrackPassSettings& settings, TrackPainter& painter) {
  if (list.Empty()) return {};
  if (settings.showAll) return DrawAll(list, index, painter);
  const size_t first = index.FirstNotBefore(list, settings.timePos);
  if (first == list.Count()) return RanToEnd(list);
  const size_t stop = index.StopAfter(list, first, settings.timeSpan);
  for (size_t i = first; i < stop; ++i) {
    if (list[i].time < settings.timePos) continue;
    painter.Draw(list[i], PreviousOfPlayer(list, index, i));
  }
  if (stop == list.Count()) return RanToEnd(list);
  return {true, stop - 1, list[stop].time};
}

}  // namespace vhr
