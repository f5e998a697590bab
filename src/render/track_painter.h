// What the track pass does with each sample it draws: the point or the line
// from the player's previous sample, the window's start time and the event
// lines the sample brings. Shared by the indexed walk and the walk
// from the list head, so the two differ only in which samples they visit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/gameeventtype.h"
#include "data/view_state.h"
#include "platform/canvas.h"

namespace vhr {

struct TrackPassSettings {
  bool lines = true;      // Lines / Points: join each sample to the player's previous one
  bool showAll = false;   // draw the whole list, no window, no event lines
  float timePos = 0;      // samples before it are skipped
  int64_t timeSpan = 10;  // window length in changes of sample time
};

// The event log as the drawing reads it: its items by index.
class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual int Count() const = 0;
  virtual std::string Item(int index) const = 0;  // 0 <= index < Count()
};

// The numbered event lines of the event log, by the positions the load
// recorded for them.
class EventLines {
 public:
  EventLines(const EventLog& log, const std::vector<int32_t>& positions)
      : log_(log), positions_(positions) {}

  // Line n (from 1); empty for a line the log does not hold.
  std::string Line(int64_t n) const;

 private:
  const EventLog& log_;
  const std::vector<int32_t>& positions_;
};

class TrackPainter {
 public:
  TrackPainter(Canvas& canvas, const ViewState& view, const TrackPassSettings& settings,
               const EventLines& events)
      : canvas_(canvas), view_(view), settings_(settings), events_(events) {}

  bool Started() const { return windowStart_.has_value(); }
  // The time of the first sample drawn: the window's start.
  std::optional<float> WindowStart() const { return windowStart_; }

  // Draws sample, joined to previous (the player's sample visited before
  // it, drawn or not) when there is one and lines are on.
  void Draw(const gameeventtype& sample, const gameeventtype* previous);

 private:
  void Start(const gameeventtype& first);
  void WriteEventLines(const gameeventtype& sample);

  Canvas& canvas_;
  const ViewState& view_;
  const TrackPassSettings& settings_;
  const EventLines& events_;

  std::optional<float> windowStart_;
  int64_t pendingLine_ = 0;  // number of the next event line to write
  int64_t row_ = 1;          // text row of the next event line
};

}  // namespace vhr
