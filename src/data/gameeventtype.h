#pragma once

#include <cstdint>

namespace vhr {

struct Vec3f {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Bits of gameeventtype::flags.
constexpr uint8_t BlueTeam = 0x01;
constexpr uint8_t HasFlag = 0x02;

// One observed state of one player at one log time. A plain value record,
// copied whole when it is stored.
struct gameeventtype {
  float time = 0;
  int32_t pid = -1;  // -1: no player seen yet
  float x = 0;
  float y = 0;  // height
  float z = 0;
  Vec3f dir{1, 0, 0};
  Vec3f up{0, 1, 0};
  Vec3f right{0, 0, 1};
  float fuel = 0;          // fraction, 1.0 = full
  float armour = 0;        // fraction, 1.0 = full
  int32_t eventCount = 0;  // numbered event lines written before this sample
  int32_t health = 0;
  int32_t ammo = 0;
  int32_t bombs = 0;
  int32_t gas = 0;
  int32_t vehicle = -1;  // -1: on foot
  uint8_t flags = 0;     // BlueTeam, HasFlag

  bool IsBlueTeam() const { return (flags & BlueTeam) != 0; }
  bool HasTheFlag() const { return (flags & HasFlag) != 0; }
};

}  // namespace vhr
