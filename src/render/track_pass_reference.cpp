// The track pass as a plain walk from the list head, one sample after the
// other, keeping every player's latest sample in a table as it goes. Slow
// late in a long log; the indexed walk must draw exactly what this draws.
#include <cstdint>
#include <unordered_map>

#include "render/screen_mapping.h"
#include "render/track_pass.h"

namespace vhr {

TrackPassResult RunTrackPassFromHead(const SampleList& list, const TrackPassSettings& settings,
                                     TrackPainter& painter) {
  std::unordered_map<int32_t, size_t> previousOfPlayer;
  int64_t changeCount = 0;
  float previousTime = 0;
  TrackPassResult result;
  for (size_t i = 0; i < list.Count(); ++i) {
    const gameeventtype& sample = list[i];
    if (painter.Started() && TimesDiffer(previousTime, sample.time)) ++changeCount;
    if (painter.Started() && changeCount >= settings.timeSpan && !settings.showAll) {
      result.endTime = sample.time;
      return result;
    }
    if (!(sample.time < settings.timePos) || settings.showAll) {
      const auto previous = previousOfPlayer.find(sample.pid);
      painter.Draw(sample, previous == previousOfPlayer.end() ? nullptr : &list[previous->second]);
    }
    previousOfPlayer[sample.pid] = i;
    previousTime = sample.time;
    result = {true, i, sample.time};
  }
  return result;
}

}  // namespace vhr
