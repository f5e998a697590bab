// The indexed redraw must draw exactly what the walk from the list head
// draws. Both run on generated logs with awkward times (falling back,
// repeated, NaN, infinite), ids outside every table and event lines, over
// random windows and check-box states, redraw after redraw on one index.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/convert.h"
#include "render/clear_image.h"
#include "render/lock_on.h"
#include "render/map_layer.h"
#include "render_rig.h"
#include "support/size_only_bitmap.h"

namespace vhr::test {
namespace {

// Produces seeded samples one at a time so both rigs can be fed the same log. The running time and
// the event count carry over from one sample to the next.
class LogGenerator {
 public:
  explicit LogGenerator(uint32_t seed) : rng_(seed) {}

  gameeventtype Next() {
    gameeventtype s;
    s.time = NextTime();
    s.pid = NextPid();
    s.x = Uniform(-6000, 6000);
    // About 3% of heights are NaN. The event count rises by 1 to 3 on about one sample in ten and
    // never falls.
    s.y = Chance(0.03) ? std::nanf("") : Uniform(-800, 800);
    s.z = Uniform(-6000, 6000);
    s.dir = {Uniform(-1, 1), 0, Uniform(-1, 1)};
    s.health = Int(0, 100);
    s.armour = Uniform(0, 1);
    s.vehicle = Chance(0.5) ? -1 : 76;
    s.flags = static_cast<uint8_t>(Int(0, 3));
    if (Chance(0.1)) eventCount_ += Int(1, 3);
    s.eventCount = eventCount_;
    return s;
  }

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int32_t EventCount() const { return eventCount_; }

 private:
  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
  }

  // Out of 100 draws: 45 repeat the running time, 35 advance it by 0.5 to 2, and 8 move it back by
  // 1 to 30 but not below 0. The other 12 return NaN, infinity, -1 or a whole number plus 0.25,
  // none of which changes the running time.
  float NextTime() {
    const int kind = Int(0, 99);
    if (kind < 45) return time_;  // same time
    if (kind < 80) return time_ = time_ + 0.5f * static_cast<float>(Int(1, 4));
    if (kind < 88) return time_ = std::max(0.0f, time_ - static_cast<float>(Int(1, 30)));
    if (kind < 93) return std::nanf("");
    if (kind < 95) return std::numeric_limits<float>::infinity();
    if (kind < 97) return -1;
    return static_cast<float>(Int(0, 120)) + 0.25f;  // an earlier or later time again
  }

  // Four draws in five give ids 0 to 17, one in ten gives -1 and one in ten gives 1000 to 1002.
  int32_t NextPid() {
    const int kind = Int(0, 19);
    if (kind < 16) return Int(0, 17);
    if (kind < 18) return -1;
    return 1000 + Int(0, 2);
  }

  std::mt19937 rng_;
  float time_ = 0;
  int32_t eventCount_ = 0;
};

// The settings a user could have made before a redraw.
struct ViewSettings {
  int timePos;
  int timeSpan;
  bool lines, showAll, names, map, lock;
  int lockId;
  float zoom;
};

// Members of a braced list are evaluated left to right, so each seed draws its settings in a fixed
// order. Zoom is either the start-up 0.03 or 0.5.
ViewSettings RandomSettings(LogGenerator& gen) {
  return {gen.Int(-2, 130), gen.Int(0, 12),  gen.Chance(0.7),
          gen.Chance(0.1),  gen.Chance(0.5), gen.Chance(0.3),
          gen.Chance(0.2),  gen.Int(-1, 17), gen.Chance(0.5) ? 0.03f : 0.5f};
}

// The window's design calibration under a 1000 x 800 map.
const SizeOnlyBitmap kMap(1000, 800);
constexpr MapCalibration kCalibration{80, 80, -240, -190};

// One redraw's drawing steps in the draw command's order.
struct Redraw {
  std::string start, end, players;
};

// Follows the draw command's order: set the time and zoom, clear the image, apply the lock-on
// shift to the view's origin, draw the map layer, then draw the tracks. A lock shift therefore
// feeds the map and tracks of the same redraw, and it stays in the view for the next redraw.
Redraw DrawAll(const ViewSettings& s, TrackWalk walk, RenderRig& rig) {
  rig.view.TimePos = s.timePos;
  rig.view.TimeSpan = s.timeSpan;
  rig.view.Zoom = s.zoom;
  ClearImage(rig.surface, 1600, 1200);
  if (s.lock) LockOnShift(rig.view, s.lockId, 1600, 1200);
  if (s.map) DrawMapLayer(rig.surface, rig.cache, rig.view, kCalibration, kMap);
  rig.settings = {.lines = s.lines,
                  .showAll = s.showAll,
                  .timePos = static_cast<float>(s.timePos),
                  .timeSpan = s.timeSpan};
  rig.style.names = s.names;
  const ReplayReadouts readouts = rig.DrawTracks(walk);
  const auto shown = [](std::optional<float> t) { return t ? FloatToStr(*t) : "none"; };
  return {shown(readouts.windowStart), shown(readouts.windowEnd), readouts.players};
}

// Each generated sample goes to both rigs, so their lists stay equal. Then each rig's event log
// gets two lines per new event count, and the recorded position is taken from the log's count
// before that pair is added.
void AppendSamples(LogGenerator& gen, size_t count, RenderRig& a, RenderRig& b) {
  for (size_t i = 0; i < count; ++i) {
    const gameeventtype s = gen.Next();
    a.store.EventList.Append(s);
    b.store.EventList.Append(s);
  }
  // The event log grows with the lines the samples counted; a few recorded
  // positions fall past its end.
  for (RenderRig* rig : {&a, &b}) {
    while (static_cast<int32_t>(rig->store.EventLinePositions.size()) < gen.EventCount()) {
      rig->store.EventLinePositions.push_back(rig->eventLog.Count() + 1);
      rig->eventLog.items.push_back("level line");
      rig->eventLog.items.push_back("event " +
                                    std::to_string(rig->store.EventLinePositions.size()));
    }
  }
}

// ASSERT_EQ returns from this helper only. A mismatch in the drawing calls therefore skips the
// read-out and view checks of that redraw, while the test goes on.
void ExpectSameRedraw(const RenderRig& indexed, const Redraw& indexedRedraw,
                      const RenderRig& fromHead, const Redraw& fromHeadRedraw,
                      const std::string& where) {
  ASSERT_EQ(indexed.Calls(), fromHead.Calls()) << where;
  EXPECT_EQ(indexedRedraw.start, fromHeadRedraw.start) << where;
  EXPECT_EQ(indexedRedraw.end, fromHeadRedraw.end) << where;
  EXPECT_EQ(indexedRedraw.players, fromHeadRedraw.players) << where;
  EXPECT_EQ(indexed.view.PlayerScreen, fromHead.view.PlayerScreen) << where;
  EXPECT_EQ(indexed.view.OriginX, fromHead.view.OriginX) << where;
  EXPECT_EQ(indexed.view.OriginY, fromHead.view.OriginY) << where;
}

TEST(TrackWalkEquivalence, IndexedRedrawsMatchTheWalkFromTheHead) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    LogGenerator gen(seed);
    RenderRig indexed;
    RenderRig fromHead;
    for (int load = 0; load < 2; ++load) {
      // Only the sample lists are cleared. The event logs and their positions keep growing, and
      // each rig keeps its TrackIndex.
      if (load > 0) {  // a new log: the index must not survive the old one
        indexed.store.EventList.Clear();
        fromHead.store.EventList.Clear();
      }
      AppendSamples(gen, static_cast<size_t>(gen.Int(0, 250)), indexed, fromHead);
      for (int redraw = 0; redraw < 6; ++redraw) {
        // Samples arrive between redraws on the same list, so the index built by earlier redraws
        // has to take in the new tail.
        if (redraw == 3) AppendSamples(gen, static_cast<size_t>(gen.Int(1, 40)), indexed, fromHead);
        const ViewSettings settings = RandomSettings(gen);
        // Calls are cleared before each redraw so the comparison covers this redraw alone, while
        // view state such as a lock shift carries over.
        indexed.surface.ClearCalls();
        fromHead.surface.ClearCalls();
        const Redraw indexedRedraw = DrawAll(settings, TrackWalk::kIndexed, indexed);
        const Redraw fromHeadRedraw = DrawAll(settings, TrackWalk::kFromHead, fromHead);
        ExpectSameRedraw(indexed, indexedRedraw, fromHead, fromHeadRedraw,
                         "seed " + std::to_string(seed) + " load " + std::to_string(load) +
                             " redraw " + std::to_string(redraw));
      }
    }
  }
}

}  // namespace
}  // namespace vhr::test
