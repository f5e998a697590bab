// The slider's range rules, on which the Open command relies: a new minimum
// above the maximum or maximum below the minimum is ignored, the position
// stays inside the range, and every move of the position, set or clamped,
// fires the change handler once, which then sees the new state.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace vhr {
namespace {

// Snapshot of a bar's minimum, maximum and position; the defaulted == lets one EXPECT_EQ compare
// all three at once.
struct State {
  int min;
  int max;
  int position;
  friend bool operator==(const State&, const State&) = default;
};

// gtest calls PrintTo to show a State in a failure message, for example "10..250 at 100", instead
// of printing raw bytes.
void PrintTo(const State& s, std::ostream* os) {
  *os << s.min << ".." << s.max << " at " << s.position;
}

State StateOf(const TrackBar& bar) {
  return {bar.Min(), bar.Max(), bar.Position()};
}

// One scenario: a bar built from start, the change applied to it, the state expected afterwards,
// and the positions the handler should record.
struct RangeCase {
  const char* name;
  State start;
  std::function<void(TrackBar&)> change;
  State expected;
  std::vector<int> positionsSeen;  // by the change handler, one per call
};

// Each case builds a fresh bar from its start state, so no case depends on the ones before it.
const RangeCase kRangeCases[] = {
    {"a minimum above the maximum is ignored",
     {0, 3000, 0},
     [](TrackBar& b) { b.SetMin(3500); },
     {0, 3000, 0},
     {}},
    {"a maximum below the minimum is ignored",
     {100, 3000, 100},
     [](TrackBar& b) { b.SetMax(50); },
     {100, 3000, 100},
     {}},
    {"a minimum equal to the maximum is taken",
     {0, 100, 50},
     [](TrackBar& b) { b.SetMin(100); },
     {100, 100, 100},
     {100}},
    {"a new minimum pushes the position up",
     {0, 3000, 0},
     [](TrackBar& b) { b.SetMin(10); },
     {10, 3000, 10},
     {10}},
    {"a new maximum pulls the position down",
     {0, 3000, 500},
     [](TrackBar& b) { b.SetMax(250); },
     {0, 250, 250},
     {250}},
    {"a range that still holds the position moves nothing",
     {0, 3000, 100},
     [](TrackBar& b) {
       // Both calls leave position 100 inside the range, 10..3000 and then 10..250, so the handler
       // never fires.
       b.SetMin(10);
       b.SetMax(250);
     },
     {10, 250, 100},
     {}},
    {"a position outside the range is clamped",
     {10, 250, 100},
     [](TrackBar& b) { b.SetPosition(9999); },
     {10, 250, 250},
     {250}},
    {"a position clamped onto where it stands fires nothing",
     {10, 250, 10},
     [](TrackBar& b) { b.SetPosition(0); },
     {10, 250, 10},
     {}},
    {"setting the same position fires nothing",
     {0, 60, 10},
     [](TrackBar& b) { b.SetPosition(10); },
     {0, 60, 10},
     {}},
    {"the Open command's minimum then maximum: one move",
     {0, 3000, 0},
     [](TrackBar& b) {
       // Same calls as the case above but starting at 0. SetMin(10) pushes the position to 10 and
       // fires once. SetMax(250) still holds 10 and fires nothing.
       b.SetMin(10);
       b.SetMax(250);
     },
     {10, 250, 10},
     {10}},
    {"a log starting after the old maximum keeps the minimum",
     {0, 3000, 0},
     [](TrackBar& b) {
       // 3500 is above the maximum 3000 and is ignored. 4000 is above the minimum 0 and is taken,
       // so the minimum stays 0.
       b.SetMin(3500);
       b.SetMax(4000);
     },
     {0, 4000, 0},
     {}},
    {"times running backwards keep the range from the first time",
     {0, 3000, 0},
     [](TrackBar& b) {
       // 100 is taken and pushes the position from 0 to 100. 50 is then below the new minimum 100
       // and is ignored.
       b.SetMin(100);
       b.SetMax(50);
     },
     {100, 3000, 100},
     {100}},
};

TEST(TrackBarRange, KeepsMinNotAboveMaxAndFiresOnEveryMove) {
  for (const RangeCase& c : kRangeCases) {
    // All cases run inside one test, so the trace tags each failure with the case it came from.
    SCOPED_TRACE(c.name);
    TrackBar bar(c.start.min, c.start.max, c.start.position);
    // ASSERT checks that the constructor kept the start state as given. A later mismatch can then
    // come only from the change.
    ASSERT_EQ(StateOf(bar), c.start);
    std::vector<int> seen;
    // The handler captures bar and seen by reference. It checks min <= position <= max at the
    // moment it fires, so the bar must finish updating its state before it calls the handler.
    bar.OnChange = [&] {
      seen.push_back(bar.Position());
      EXPECT_LE(bar.Min(), bar.Position());
      EXPECT_LE(bar.Position(), bar.Max());
    };
    c.change(bar);
    EXPECT_EQ(StateOf(bar), c.expected);
    EXPECT_EQ(seen, c.positionsSeen);
  }
}

// The constructor clamps as the setters do: 99 becomes 60. A minimum of 5 above a maximum of 2
// gives 5..5, with the position at 5.
TEST(TrackBarRange, StartsInsideItsRange) {
  EXPECT_EQ(StateOf(TrackBar(0, 60, 10)), (State{0, 60, 10}));
  EXPECT_EQ(StateOf(TrackBar(0, 60, 99)), (State{0, 60, 60}));
  EXPECT_EQ(StateOf(TrackBar(5, 2, 0)), (State{5, 5, 5}));
}

}  // namespace
}  // namespace vhr
