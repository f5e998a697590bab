/*
 * Keeps the last Show All redraw as a surface snapshot beside its key, read-outs and recorded
 * marker positions, and puts them back; Reuse dereferences kept_ unchecked, so callers must test
 * Holds first.
 */
#include "shell/logic/show_all_picture.h"

#include <utility>

namespace vhr {

void ShowAllPicture::Keep(ShowAllKey key, const Canvas& surface, const ReplayReadouts& readouts,
                          const ViewState& view) {
  kept_.reset();
  kept_.emplace(Kept{std::move(key), surface.Snapshot(), readouts, view.PlayerScreen});
}

const ReplayReadouts& ShowAllPicture::Reuse(Canvas& surface, ViewState& view) const {
  surface.Restore(*kept_->picture);
  for (size_t id = 0; id < kPlayerSlots; ++id) {
    if (kept_->readouts.recordedScreens.test(id)) view.PlayerScreen[id] = kept_->screens[id];
  }
  return kept_->readouts;
}

}  // namespace vhr
