// Runs one track pass, by either walk, on a recording canvas at zoom 1 with
// the origin at (0, 0), so a sample at world (x, z) lands on pixel (x, -z).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/sample_list.h"
#include "platform/convert.h"
#include "render/track_index.h"
#include "render/track_pass.h"
#include "support/recording_canvas.h"
#include "support/team_sample.h"
#include "support/vector_event_log.h"

namespace vhr::test {

struct PassRun {
  std::vector<std::string> calls;
  TrackPassResult result;
  std::string windowStart;  // as the read-out shows it; "none" when the pass drew nothing
};

inline PassRun RunPass(TrackWalk walk, const SampleList& list, const TrackPassSettings& settings,
                       const EventLog& log = VectorEventLog(),
                       const std::vector<int32_t>& positions = {}) {
  RecordingCanvas canvas;
  const ViewState view{.Zoom = 1.0f};
  const EventLines events(log, positions);
  TrackPainter painter(canvas, view, settings, events);
  PassRun run;
  if (walk == TrackWalk::kFromHead) {
    run.result = RunTrackPassFromHead(list, settings, painter);
  } else {
    TrackIndex index;
    run.result = RunTrackPass(list, index, settings, painter);
  }
  run.calls = canvas.Calls();
  const std::optional<float> start = painter.WindowStart();
  run.windowStart = start ? FloatToStr(*start) : "none";
  return run;
}

// Test name suffix for a walk parameter.
inline std::string WalkName(const ::testing::TestParamInfo<TrackWalk>& walk) {
  return walk.param == TrackWalk::kIndexed ? "Indexed" : "FromHead";
}

}  // namespace vhr::test
