#include "render/track_painter.h"

#include <algorithm>
#include <limits>

#include "render/screen_mapping.h"
#include "render/text_buffer.h"

namespace vhr {
namespace {

constexpr int kEventLineX = 2;
constexpr int64_t kEventLineHeight = 12;

int SaturateToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string EventLines::Line(int64_t n) const {
  if (n < 1 || n > static_cast<int64_t>(positions_.size())) return {};
  const int32_t index = positions_[static_cast<size_t>(n - 1)];
  if (index < 0 || index >= log_.Count()) return {};
  return log_.Item(index);
}

void TrackPainter::Draw(const gameeventtype& sample, const gameeventtype* previous) {
  const ScreenPoint at = MapToScreen(view_, sample);
  if (previous != nullptr && settings_.lines) {
    const ScreenPoint from = MapToScreen(view_, *previous);
    canvas_.SetPenColor(TeamColour(sample));
    canvas_.MoveTo(from.x, from.y);
    canvas_.LineTo(at.x, at.y);
  } else {
    canvas_.SetPixel(at.x, at.y, TeamColour(sample));
  }
  if (!Started()) {
    Start(sample);
  } else if (!settings_.showAll) {
    WriteEventLines(sample);
  }
}

void TrackPainter::Start(const gameeventtype& first) {
  windowStart_ = first.time;
  // Line 0 does not exist: a window opening before the first event shows
  // the events from line 1 on.
  pendingLine_ = std::max<int64_t>(first.eventCount, 1);
}

// A sample whose count reaches the pending line brings the lines from
// there through its count, so even a single new line appears at once.
void TrackPainter::WriteEventLines(const gameeventtype& sample) {
  if (sample.eventCount < pendingLine_) return;
  for (int64_t n = pendingLine_; n <= sample.eventCount; ++n) {
    const std::string text = events_.Line(n);
    canvas_.TextOut(kEventLineX, SaturateToInt(kEventLineHeight * row_), FitTextBuffer(text));
    ++row_;
  }
  pendingLine_ = int64_t{sample.eventCount} + 1;
}

}  // namespace vhr
