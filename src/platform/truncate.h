// Float-to-integer conversion used for every pixel position and every
// integer field read from a log: truncation toward zero, saturating at the
// 32-bit limits, 0 for NaN. Never undefined, whatever the input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vhr {

inline int32_t TruncToInt(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// True when v truncated toward zero fits a 32-bit signed integer (no NaN).
inline bool TruncFitsInt(long double v) {
  return !std::isnan(v) && v > -2147483649.0L && v < 2147483648.0L;
}

}  // namespace vhr
