// A sample of a player at a time and place, in the team its id suggests to
// the tests: odd ids play for blue.
#pragma once

#include <cstdint>

#include "data/gameeventtype.h"

namespace vhr::test {

inline gameeventtype Sample(float time, int32_t pid, float x = 0, float z = 0,
                            int32_t eventCount = 0) {
  gameeventtype s;
  s.time = time;
  s.pid = pid;
  s.x = x;
  s.z = z;
  s.eventCount = eventCount;
  s.flags = (pid % 2 != 0) ? BlueTeam : 0;
  return s;
}

}  // namespace vhr::test
