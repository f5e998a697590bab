// Which parts of a surface were drawn on since it last held a known picture,
// in tiles: a redraw that starts from the same picture again (the clear and
// the map) need only lay it again where the last frame drew.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/raster.h"

namespace vhr::raster {

class Damage {
 public:
  // Tiles of this many pixels a side: small enough that a label or a short
  // track dirties little more than itself, large enough that marking and
  // walking them cost little beside the pixels.
  static constexpr int kTileSize = 32;

  Damage() = default;
  Damage(int width, int height);

  // Marks the tiles the box touches, clipped to the surface.
  void Add(const Box& box);
  // Forgets every mark: the surface holds the known picture again.
  void Clear();
  bool Empty() const { return !any_; }

  // The damaged tiles as boxes, clipped to the surface: one box per run of
  // damaged tiles along a row of tiles.
  std::vector<Box> Boxes() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> tiles_;  // one per tile, row by row
  bool any_ = false;
};

}  // namespace vhr::raster
