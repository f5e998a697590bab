/*
 * Checks which event-log lines a track pass writes beside the drawn samples, and in what order,
 * for both track walks. A NumberedLog mimics the loaded log: header lines, then "event n" lines,
 * with the index of each event kept in positions. Each sample's event count says how many events
 * had happened by its time. The TextOut calls of a RunPass are filtered out and compared, and each
 * line is expected 12 pixels below the previous one, starting at y = 12.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "track_pass_helpers.h"

namespace vhr::test {
namespace {

// Parameterised by TrackWalk, so every case runs under both the indexed walk and the from-head
// walk.
class EventLinesTest : public ::testing::TestWithParam<TrackWalk> {};

// An event log as the load leaves it: the lines it writes ahead of the
// first event, then "event 1" onward, with each event's position.
struct NumberedLog {
  VectorEventLog items;
  std::vector<int32_t> positions;
};

// The position is taken before the push, so it is the index "event n" lands at. With the five
// kOneLevel lines, "event 1" is at index 5.
NumberedLog MakeLog(const std::vector<std::string>& header, int events) {
  NumberedLog log;
  log.items.items = header;
  for (int n = 1; n <= events; ++n) {
    log.positions.push_back(log.items.Count());
    log.items.items.push_back("event " + std::to_string(n));
  }
  return log;
}

const std::vector<std::string> kOneLevel = {"Open File", "Level Name:", "Cinder",
                                            "Level No:", "128"};

std::vector<std::string> TextOuts(const std::vector<std::string>& calls) {
  std::vector<std::string> texts;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(texts),
               [](const std::string& call) { return call.starts_with("TextOut"); });
  return texts;
}

struct EventCase {
  const char* name;
  NumberedLog log;
  std::vector<int32_t> eventCounts;  // of samples at times 1, 2, 3, ...
  bool showAll;
  std::vector<std::string> textOuts;
};

std::vector<EventCase> EventCases() {
  // Two events with positions, then a summary line the positions do not cover, so the third and
  // fourth events have no position.
  NumberedLog shortPositions = MakeLog(kOneLevel, 2);
  shortPositions.items.items.push_back("summary line");
  NumberedLog positionPastEnd = MakeLog(kOneLevel, 2);
  // A third event whose recorded index, 99, is past the seven lines of the log.
  positionPastEnd.positions.push_back(99);
  // One event at index 0 holding 500 characters; the pass is expected to write only 399 of them.
  NumberedLog longLine;
  longLine.positions.push_back(0);
  longLine.items.items.push_back(std::string(500, 'x'));
  // In the first case, counts 5, 7, 8, 8 are expected to write event 5, then events 6 and 7, then
  // event 8, and nothing for the repeated 8.
  return {
      {"lines 5 to 7 in one batch, then line 8 alone as soon as it comes",
       MakeLog(kOneLevel, 8),
       {5, 7, 8, 8},
       false,
       {"TextOut 2 12 event 5", "TextOut 2 24 event 6", "TextOut 2 36 event 7",
        "TextOut 2 48 event 8"}},
      {"a window opening before the first event starts from line 1",
       MakeLog(kOneLevel, 3),
       {0, 0, 1},
       false,
       {"TextOut 2 12 event 1"}},
      {"lines are found by position whatever precedes them",
       MakeLog({"Open File", "Level Name:", "A", "Level Name:", "B", "Level No:", "128"}, 3),
       {1, 3},
       false,
       {"TextOut 2 12 event 1", "TextOut 2 24 event 2", "TextOut 2 36 event 3"}},
      {"lines the log does not hold are empty, never read past its end",
       shortPositions,
       {1, 4},
       false,
       {"TextOut 2 12 event 1", "TextOut 2 24 event 2", "TextOut 2 36 ", "TextOut 2 48 "}},
      {"a recorded position past the log's end is empty",
       positionPastEnd,
       {2, 3},
       false,
       {"TextOut 2 12 event 2", "TextOut 2 24 "}},
      {"text beyond what the buffer holds is cut",
       longLine,
       {1, 1},
       false,
       {"TextOut 2 12 " + std::string(399, 'x')}},
      {"show all writes no event line", MakeLog(kOneLevel, 8), {5, 7, 8}, true, {}},
  };
}

TEST_P(EventLinesTest, WritesEachLineOnceInOrder) {
  for (const EventCase& c : EventCases()) {
    SampleList list;
    for (size_t i = 0; i < c.eventCounts.size(); ++i) {
      list.Append(Sample(static_cast<float>(i + 1), 0, 0, 0, c.eventCounts[i]));
    }
    // A span of 100 from time 0 covers every sample time from 1 upward, so every sample is drawn.
    const TrackPassSettings settings{.showAll = c.showAll, .timePos = 0, .timeSpan = 100};
    const PassRun run = RunPass(GetParam(), list, settings, c.log.items, c.log.positions);
    EXPECT_EQ(TextOuts(run.calls), c.textOuts) << c.name;
  }
}

// Lines come with drawn samples only; a skipped one inside the window
// leaves its lines to the next drawn sample.
TEST_P(EventLinesTest, SkippedSamplesBringNoLines) {
  // Times 5, 4 and 6 carry counts 1, 2 and 3. The time-4 sample falls before the window starting
  // at 5, so the time-6 sample writes events 2 and 3.
  const NumberedLog log = MakeLog(kOneLevel, 4);
  SampleList list;
  list.Append(Sample(5, 0, 0, 0, 1));
  list.Append(Sample(4, 0, 0, 0, 2));
  list.Append(Sample(6, 0, 0, 0, 3));
  const TrackPassSettings settings{.timePos = 5, .timeSpan = 10};
  const PassRun run = RunPass(GetParam(), list, settings, log.items, log.positions);
  const std::vector<std::string> expected = {"TextOut 2 12 event 1", "TextOut 2 24 event 2",
                                             "TextOut 2 36 event 3"};
  EXPECT_EQ(TextOuts(run.calls), expected);
}

// WalkName turns each TrackWalk into the instance name shown in test output.
INSTANTIATE_TEST_SUITE_P(BothWalks, EventLinesTest,
                         ::testing::Values(TrackWalk::kIndexed, TrackWalk::kFromHead), WalkName);

}  // namespace
}  // namespace vhr::test
