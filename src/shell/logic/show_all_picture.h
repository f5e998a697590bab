// The picture Show All drew last, kept with everything it was drawn from.
// Show All draws every sample of the log whatever the time slider says, so
// without it each position of a slider drag would draw them all again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/view_state.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "render/marker_pass.h"
#include "render/tracks_and_markers.h"

namespace vhr {

// What a Show All picture is drawn from. The draw command fills it in and
// says there why each part is needed.
struct ShowAllKey {
  const Canvas* surface = nullptr;
  int width = 0;  // of the image control
  int height = 0;
  uint64_t listGeneration = 0;
  size_t sampleCount = 0;
  PlayerNameTable names;
  uint32_t zoomBits = 0;  // Zoom's bit pattern: equal bits, equal drawing
  int32_t originX = 0;
  int32_t originY = 0;
  bool lines = false;
  bool labels = false;
  // The map drawn, none when no map is drawn. Holding it keeps its address
  // from being taken by another bitmap while the picture is kept.
  std::shared_ptr<const Bitmap> map;
  std::array<uint32_t, 4> calibrationBits{};  // sx, sy, ox, oy, with a map
  uint64_t mapCacheGeneration = 0;            // with a map

  friend bool operator==(const ShowAllKey&, const ShowAllKey&) = default;
};

class ShowAllPicture {
 public:
  // True when a picture drawn from key is kept.
  bool Holds(const ShowAllKey& key) const { return kept_.has_value() && kept_->key == key; }

  // Keeps what a redraw from key has just left: the surface, the read-outs
  // and the marker positions it recorded in view.
  void Keep(ShowAllKey key, const Canvas& surface, const ReplayReadouts& readouts,
            const ViewState& view);

  // Only while Holds: leaves what the kept redraw left: its picture on surface, the marker
  // positions it recorded in view (the other players' entries stay as they
  // are, as a redraw leaves them). Returns its read-outs.
  const ReplayReadouts& Reuse(Canvas& surface, ViewState& view) const;

  void Forget() { kept_.reset(); }

 private:
  struct Kept {
    ShowAllKey key;
    std::unique_ptr<CanvasSnapshot> picture;
    ReplayReadouts readouts;
    std::array<ScreenPoint, kPlayerSlots> screens;  // as the redraw left view.PlayerScreen
  };
  std::optional<Kept> kept_;
};

}  // namespace vhr
