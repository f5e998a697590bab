// World-to-screen mapping shared by every drawn thing. Positions are summed
// in double from the single-precision inputs and truncated once at the end,
// so a pixel never depends on float rounding of intermediate steps.
#pragma once

#include "data/gameeventtype.h"
#include "data/view_state.h"
#include "platform/colour.h"
#include "platform/truncate.h"

namespace vhr {

inline double ScreenX(const ViewState& view, float x) {
  return static_cast<double>(view.OriginX) + static_cast<double>(x) * view.Zoom;
}

// World z grows upward on the screen.
inline double ScreenY(const ViewState& view, float z) {
  return static_cast<double>(view.OriginY) - static_cast<double>(z) * view.Zoom;
}

inline ScreenPoint MapToScreen(const ViewState& view, float x, float z) {
  return {TruncToInt(ScreenX(view, x)), TruncToInt(ScreenY(view, z))};
}

inline ScreenPoint MapToScreen(const ViewState& view, const gameeventtype& sample) {
  return MapToScreen(view, sample.x, sample.z);
}

// Two sample times count as different only when one is ordered before the
// other: a NaN differs from nothing.
inline bool TimesDiffer(float a, float b) {
  return a < b || a > b;
}

inline Color TeamColour(const gameeventtype& sample) {
  return sample.IsBlueTeam() ? kBlue : kRed;
}

}  // namespace vhr
