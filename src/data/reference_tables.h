// Fixed tables that give meaning to numbers found in a game log, and the
// per-player colours the user picks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/colour.h"

namespace vhr {

struct VehicleEntry {
  const char* name;
  int32_t code;  // -1 ends the table
};

// In table order; the last entry, "Unk" with code -1, ends it.
extern const std::array<VehicleEntry, 12> VehicleNames;

// Name of the first entry with this code, else "Unk".
const char* VehicleName(int32_t code);

struct MapInfo {
  float scaleX;                          // world units per bitmap pixel, horizontally (world x)
  float scaleY;                          // world units per bitmap pixel, vertically (world z)
  float offsetX;                         // bitmap column of world x = 0
  float offsetY;                         // bitmap row of world z = 0
  std::string fileName;                  // beside the executable
  std::shared_ptr<const Bitmap> bitmap;  // none until the level is loaded
};

constexpr int kMapCount = 5;
using MapTableType = std::array<MapInfo, kMapCount>;
MapTableType DefaultMapTable();

// MapTable index of a level, -1 for a level without a map.
int32_t MapIndexForLevel(int32_t level);

constexpr int kLevelForMapIndex[kMapCount] = {128, 133, 248, 129, 132};

std::array<Color, 16> DefaultPlayerColours();

struct ReferenceTables {
  MapTableType MapTable = DefaultMapTable();
  std::array<Color, 16> PlayerColours = DefaultPlayerColours();
};

}  // namespace vhr
