/*
 * Records which tiles of a surface were drawn on: Add clips a box and marks every tile it touches,
 * Boxes joins marked tiles into runs along each row of tiles, and Clear unmarks them all. any_
 * lets Clear and Boxes return at once when nothing is marked.
 */
#include "platform/raster/damage.h"

#include <algorithm>
#include <cstddef>

namespace vhr::raster {
namespace {

// Rounds up so a partial edge tile counts: 33 pixels need 2 tiles.
int TilesFor(int pixels) {
  return (pixels + Damage::kTileSize - 1) / Damage::kTileSize;
}

}  // namespace

Damage::Damage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_(TilesFor(width_)),
      rows_(TilesFor(height_)),
      tiles_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {}

void Damage::Add(const Box& box) {
  const int64_t left = std::max<int64_t>(box.left, 0);
  const int64_t top = std::max<int64_t>(box.top, 0);
  const int64_t right = std::min<int64_t>(box.right, width_);
  const int64_t bottom = std::min<int64_t>(box.bottom, height_);
  if (left >= right || top >= bottom) return;
  const int64_t firstColumn = left / kTileSize;
  // Edges are exclusive, so right - 1 is the last pixel: a box from 10 to 64 marks columns 0 and
  // 1.
  const int64_t lastColumn = (right - 1) / kTileSize;
  for (int64_t row = top / kTileSize; row <= (bottom - 1) / kTileSize; ++row) {
    uint8_t* tiles = tiles_.data() + row * columns_;
    std::fill(tiles + firstColumn, tiles + lastColumn + 1, uint8_t{1});
  }
  any_ = true;
}

void Damage::Clear() {
  if (!any_) return;
  std::fill(tiles_.begin(), tiles_.end(), uint8_t{0});
  any_ = false;
}

std::vector<Box> Damage::Boxes() const {
  std::vector<Box> boxes;
  if (!any_) return boxes;
  for (int row = 0; row < rows_; ++row) {
    const uint8_t* tiles = tiles_.data() + static_cast<ptrdiff_t>(row) * columns_;
    for (int column = 0; column < columns_;) {
      if (tiles[column] == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && tiles[column] != 0) ++column;
      // Edge tiles are clipped to the surface size, so no box passes its edge.
      boxes.push_back({int64_t{first} * kTileSize, int64_t{row} * kTileSize,
                       std::min<int64_t>(int64_t{column} * kTileSize, width_),
                       std::min<int64_t>(int64_t{row + 1} * kTileSize, height_)});
    }
  }
  return boxes;
}

}  // namespace vhr::raster
