// Which part of the replay is drawn, and where.
#pragma once

#include <array>
#include <cstdint>

namespace vhr {

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ViewState {
  float Zoom = 0.03f;                          // screen pixels per world unit
  int32_t OriginX = 0;                         // Image1 pixel of world x = 0
  int32_t OriginY = 0;                         // Image1 pixel of world z = 0
  int32_t TimePos = 0;                         // window start, whole seconds (the time slider)
  int32_t TimeSpan = 10;                       // window length in distinct sample times
  std::array<ScreenPoint, 16> PlayerScreen{};  // latest marker per player id
};

}  // namespace vhr
