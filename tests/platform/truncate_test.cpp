// Truncation toward zero, saturating, for each floating type: the float and
// double overloads give what the long double one gives for the same value.
#include "platform/truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace vhr {
namespace {

// These are the saturation ends: values past either end of int32_t truncate to these, and
// infinities do too.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The double and long double overloads are checked against the expected value. The float overload
// is checked only when v converts to float exactly, because otherwise it would truncate a
// different number: 2147483646.5 becomes 2147483648.0f, which saturates.
void ExpectEveryTypeGives(double v, int32_t expected, bool fits) {
  SCOPED_TRACE(v);
  EXPECT_EQ(TruncToInt(v), expected);
  EXPECT_EQ(TruncToInt(static_cast<long double>(v)), expected);
  EXPECT_EQ(TruncFitsInt(v), fits);
  EXPECT_EQ(TruncFitsInt(static_cast<long double>(v)), fits);
  const auto f = static_cast<float>(v);
  // NaN never compares equal to itself, so it is let through separately; converting it to float
  // still gives a NaN.
  if (static_cast<double>(f) == v || std::isnan(v)) {
    EXPECT_EQ(TruncToInt(f), expected);
    EXPECT_EQ(TruncFitsInt(f), fits);
  }
}

TEST(TruncToInt, EdgesGiveTheSameInEveryType) {
  struct Case {
    double v;
    int32_t expected;
    bool fits;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {std::nan(""), 0, false},
      {-std::nan(""), 0, false},
      {inf, kMax, false},
      {-inf, kMin, false},
      {0.0, 0, true},
      {-0.0, 0, true},
      {-0.5, 0, true},
      {0.999, 0, true},
      {2.7, 2, true},
      {-2.7, -2, true},
      {87.9, 87, true},
      {2147483646.5, 2147483646, true},
      {2147483647.0, kMax, true},
      {2147483647.5, kMax, true},
      {2147483648.0, kMax, false},
      {-2147483647.5, -2147483647, true},
      {-2147483648.0, kMin, true},
      {-2147483648.5, kMin, true},
      {-2147483649.0, kMin, false},
      {16777217.0, 16777217, true},
      {1e39, kMax, false},
      {-1e39, kMin, false},
      {1e300, kMax, false},
      {std::numeric_limits<double>::denorm_min(), 0, true},
      {static_cast<double>(std::numeric_limits<float>::max()), kMax, false},
      {2147483520.0, 2147483520, true},  // the largest float below 2^31
  };
  // Every edge is checked through all three overloads, with TruncFitsInt telling whether the value
  // fits without saturating.
  for (const Case& c : cases) ExpectEveryTypeGives(c.v, c.expected, c.fits);
}

TEST(TruncToInt, RandomValuesGiveTheSameInEveryType) {
  // The fixed seed makes every run draw the same 100000 values.
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> exponent(-4, 12);
  for (int i = 0; i < 100000; ++i) {
    // Magnitudes run from 1e-4 to 1e12, so the draws mix fractions, values that fit, and values
    // that saturate.
    const double magnitude = std::pow(10.0, exponent(random));
    // The low bit of a fresh draw picks the sign.
    const double v = (random() & 1) != 0 ? -magnitude : magnitude;
    const auto f = static_cast<float>(v);
    ASSERT_EQ(TruncToInt(v), TruncToInt(static_cast<long double>(v))) << v;
    // f converts to long double exactly, so the float overload is compared with the widest
    // overload on the very same number.
    ASSERT_EQ(TruncToInt(f), TruncToInt(static_cast<long double>(f))) << f;
    ASSERT_EQ(TruncFitsInt(v), TruncFitsInt(static_cast<long double>(v))) << v;
    ASSERT_EQ(TruncFitsInt(f), TruncFitsInt(static_cast<long double>(f))) << f;
  }
}

}  // namespace
}  // namespace vhr
