#include "render/heat_ramp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vhr {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// The inferno colour map at 17 evenly spaced points (its 256-entry table
// at every sixteenth entry, in 8 bits); straight lines between neighbours
// stay close to the full table.
constexpr std::array<Rgb, 17> kInferno = {{
    {0, 0, 4},
    {11, 7, 36},
    {33, 12, 74},
    {61, 9, 101},
    {87, 16, 110},
    {113, 25, 110},
    {138, 34, 106},
    {163, 44, 97},
    {188, 55, 84},
    {208, 69, 69},
    {227, 89, 51},
    {241, 113, 31},
    {249, 140, 10},
    {252, 170, 15},
    {249, 201, 50},
    {242, 232, 101},
    {252, 255, 164},
}};

uint32_t Mix(uint8_t a, uint8_t b, double f) {
  return static_cast<uint32_t>(std::lround(a + (b - a) * f));
}

}  // namespace

Color HeatColour(double t) {
  const double position = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0) * (kInferno.size() - 1);
  const auto below = std::min(static_cast<size_t>(position), kInferno.size() - 2);
  const double f = position - static_cast<double>(below);
  const Rgb& a = kInferno[below];
  const Rgb& b = kInferno[below + 1];
  return Mix(a.r, b.r, f) | (Mix(a.g, b.g, f) << 8) | (Mix(a.b, b.b, f) << 16);
}

}  // namespace vhr
