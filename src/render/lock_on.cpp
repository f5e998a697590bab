/*
 * Centres the view on a player by moving the origin by the gap between the image centre and the
 * player's last recorded marker pixel. The sum is done in 64 bits and clamped to the 32-bit range.
 */
#include "render/lock_on.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vhr {
namespace {

int32_t ShiftedOrigin(int32_t origin, int halfSize, int32_t playerAt) {
  // For example, origin 100, half-width 200 and player at 350 give 100 + 200 - 350 = -50.
  const int64_t shifted = int64_t{origin} + halfSize - playerAt;
  return static_cast<int32_t>(std::clamp<int64_t>(shifted, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void LockOnShift(ViewState& view, int id, int width, int height) {
  // The bounds check uses the size of the PlayerScreen table, so any id without an entry leaves
  // the view unchanged.
  if (id < 0 || id >= static_cast<int>(view.PlayerScreen.size())) return;
  const ScreenPoint locked = view.PlayerScreen[static_cast<size_t>(id)];
  view.OriginX = ShiftedOrigin(view.OriginX, width / 2, locked.x);
  view.OriginY = ShiftedOrigin(view.OriginY, height / 2, locked.y);
}

}  // namespace vhr
