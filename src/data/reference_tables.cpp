/*
 * The fixed tables that reference_tables.h declares: vehicle names by code, the map table, each
 * map's level and the default player colours.
 */
#include "data/reference_tables.h"

namespace vhr {

const std::array<VehicleEntry, 12> VehicleNames = {{
    {"Fighter", 175},
    {"Bomber", 166},
    {"Veh. Turret", 3},
    {"Heli", 20},
    {"Truck ", 221},
    {"Tank-Green", 76},
    {"Turret", 132},
    {"APC", 2},
    {"Bike", 188},
    {"Tank-Silver", 82},
    {"Zeppelin ", 4},
    {"Unk", -1},
}};

// Example: code 20 stops the search at index 3, "Heli"; an unknown code runs on to the sentinel.
const char* VehicleName(int32_t code) {
  // The sentinel's code is never compared, so -1 also ends on "Unk".
  size_t i = 0;
  while (VehicleNames[i].code != -1 && VehicleNames[i].code != code) ++i;
  return VehicleNames[i].name;
}

MapTableType DefaultMapTable() {
  return {{
      {20, 20, 770, 770, "map128 - cinder flats.bmp", nullptr},
      {15, 15, 570, 800, "map133 - stonekeep.bmp", nullptr},
      {20, 20, 770, 770, "map248 - amber basin.bmp", nullptr},
      {20, 20, 212, 1025, "map129 - split ridge-small.bmp", nullptr},
      {20, 20, 770, 770, "map132 - The Hangars.bmp", nullptr},
  }};
}

int32_t MapIndexForLevel(int32_t level) {
  // A linear search: level 129 gives 3, and a level absent from kLevelForMapIndex gives -1.
  for (int i = 0; i < kMapCount; ++i) {
    if (kLevelForMapIndex[i] == level) return i;
  }
  return -1;
}

std::array<Color, 16> DefaultPlayerColours() {
  // One colour for each player id, 16 in all.
  return {0xFFFFFF, 0x0000FF, 0x00FFFF, 0xFF0000, 0xF0FBFF, 0x00FF00, 0xFFFF00, 0xC0C0C0,
          0x008000, 0x800080, 0x0000FF, 0x00FFFF, 0xFF0000, 0xF0FBFF, 0x00FF00, 0xFFFF00};
}

}  // namespace vhr
