// Float-to-integer conversion used for every pixel position and every
// integer field read from a log: truncation toward zero, saturating at the
// 32-bit limits, 0 for NaN. Never undefined, whatever the input.
//
// One overload per floating type, all with the same result for the same
// value: a float or a double is converted in SSE registers, while a long
// double needs the x87 unit and is kept for the callers that compute in
// extended precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vhr {

inline int32_t TruncToInt(double v) {
  // Both limits are exact in a double, so the comparisons are those of the
  // long double overload.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Every float is exact in a double.
inline int32_t TruncToInt(float v) {
  return TruncToInt(static_cast<double>(v));
}

inline int32_t TruncToInt(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// True when v truncated toward zero fits a 32-bit signed integer (no NaN).
inline bool TruncFitsInt(double v) {
  return !std::isnan(v) && v > -2147483649.0 && v < 2147483648.0;
}

inline bool TruncFitsInt(float v) {
  return TruncFitsInt(static_cast<double>(v));
}

inline bool TruncFitsInt(long double v) {
  return !std::isnan(v) && v > -2147483649.0L && v < 2147483648.0L;
}

}  // namespace vhr
