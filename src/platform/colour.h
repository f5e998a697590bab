#pragma once

#include <cstdint>

namespace vhr {

// Platform colour value, 0x00BBGGRR: 0x0000FF is red, 0xFF0000 blue.
using Color = uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

}  // namespace vhr
