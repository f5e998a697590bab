/*
 * Tests the platform's text conversions. FloatToStr writes a long double to fifteen significant
 * digits, rounding exact ties away from zero, in plain notation for decimal exponents from -5 to
 * 14 and in E notation otherwise. StrToInt reads decimal, or hexadecimal after $, x or 0x, into a
 * 32-bit int. StrToFloat accepts only plain decimal forms, and IntToStr writes 64-bit decimal.
 * Both readers refuse text by throwing EConvertError with a message that quotes the text. The
 * round-trip test ties FloatToStr to StrToFloat.
 */
#include "platform/convert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vhr {
namespace {

// The value is a long double so that cases can hold values that double cannot represent exactly.
struct FloatCase {
  long double value;
  const char* text;
};

void ExpectFloatTexts(const std::vector<FloatCase>& cases) {
  for (const FloatCase& c : cases) {
    EXPECT_EQ(FloatToStr(c.value), c.text) << "expected " << c.text;
  }
}

// The float nearest 12.4 is 12.39999961853027..., so fifteen digits show 12.3999996185303 and not
// 12.4.
TEST(FloatToStr, ShowsWidenedSinglesAndTheirDifferencesAtFifteenDigits) {
  ExpectFloatTexts({
      {static_cast<long double>(12.4f), "12.3999996185303"},
      {20, "20"},
      {770, "770"},
      {static_cast<long double>(0.3f) - static_cast<long double>(0.1f), "0.200000010430813"},
      {250.5f - 10.0f, "240.5"},
      {static_cast<long double>(250.2f) - static_cast<long double>(10.7f), "239.499997138977"},
      {80.0L * static_cast<long double>(0.03f), "2.39999994635582"},
      {-static_cast<long double>(12.4f), "-12.3999996185303"},
  });
}

// Each value below is exactly halfway between two 15-digit results, so
// rounding to even would give the lower neighbour.
TEST(FloatToStr, RoundsExactTiesAwayFromZero) {
  // 2538.461181640625 has sixteen digits ending in 5, so the fifteenth digit, 2, becomes 3 instead
  // of staying even.
  ExpectFloatTexts({
      {2538.461181640625L, "2538.46118164063"},
      {-2538.461181640625L, "-2538.46118164063"},
      {123456.0009765625L, "123456.000976563"},
      {1234567890123445.0L, "1.23456789012345E15"},
      {-1234567890123445.0L, "-1.23456789012345E15"},
      {12345678901234450.0L, "1.23456789012345E16"},  // exact only in long double
  });
}

TEST(FloatToStr, RoundsOffTheDigitsBeyondTheFifteenth) {
  // The sixteenth digit decides alone: 4 rounds down, and 6 turns the final 5 into a 6.
  ExpectFloatTexts({
      {1234567890123454.0L, "1.23456789012345E15"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {0.1L, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
  });
}

// A carry out of the fifteenth digit moves the exponent, and the notation
// follows the rounded exponent.
TEST(FloatToStr, CarryOutOfTheDigitsMovesTheExponent) {
  // Fifteen nines followed by 5 carry to 1000000000000000. Its exponent is 15, so E notation is
  // used even though the value before rounding had exponent 14.
  ExpectFloatTexts({
      {999999999999999.5L, "1E15"},
      {-999999999999999.5L, "-1E15"},
      {std::nextafter(1e15, 0.0), "1E15"},
      {std::nextafter(1e-5, 0.0), "0.00001"},
      {99999999999999.5L, "99999999999999.5"},
  });
}

TEST(FloatToStr, UsesPlainNotationForExponentsMinusFiveToFourteen) {
  // The boundaries are 0.00001 (plain) against 1E-6, and 100000000000000 (plain) against 1E15.
  // Exponents carry no plus sign or leading zeros.
  ExpectFloatTexts({
      {0.00001L, "0.00001"},
      {0.000012345L, "0.000012345"},
      {-0.00001L, "-0.00001"},
      {0.000001L, "1E-6"},
      {0.0000015L, "1.5E-6"},
      {0.00000015L, "1.5E-7"},
      {123456789012345.0L, "123456789012345"},
      {100000000000000.0L, "100000000000000"},
      {99999999999999.9, "99999999999999.9"},
      {1e15L, "1E15"},
      {-1e15L, "-1E15"},
      {1.5e300L, "1.5E300"},
      {1e-300L, "1E-300"},
  });
}

TEST(FloatToStr, CoversTheWholeLongDoubleRange) {
  // These are the limits of the 80-bit extended format. Their exponents are far outside double's
  // range, so the digits must be found without narrowing to double.
  ExpectFloatTexts({
      {LDBL_MAX, "1.18973149535723E4932"},
      {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
  });
}

TEST(FloatToStr, SpecialValues) {
  // Negative zero and negative NaN are written without a sign. Only infinity keeps its sign.
  ExpectFloatTexts({
      {0.0L, "0"},
      {-0.0L, "0"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {-std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
  });
}

// Fifteen digits are more than a single-precision float needs, so its text
// read back must give the same float: a check over a spread of the range.
TEST(FloatToStr, TextOfASingleReadsBackAsTheSameSingle) {
  // Steps of 0x1FFFF visit about sixteen thousand positive bit patterns, from the smallest
  // subnormal up to just below infinity (0x7F800000).
  for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x1FFFFu) {
    const float value = std::bit_cast<float>(bits);
    const std::string text = FloatToStr(value);
    // The text is read back and narrowed to float before comparing, once for the value and once
    // for its negation.
    EXPECT_EQ(static_cast<float>(StrToFloat(text)), value) << text;
    EXPECT_EQ(static_cast<float>(StrToFloat(FloatToStr(-value))), -value) << text;
  }
}

struct IntCase {
  const char* text;
  int value;
};

TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  // $80000000 and $FFFFFFFF are read as 32-bit two's complement patterns, so hexadecimal above
  // INT_MAX wraps to negative values. Decimal above INT_MAX is refused.
  const IntCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"   7", 7},
      {"007", 7},
      {"15", 15},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"$1F", 31},
      {"$ff", 255},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0X7fffffff", INT_MAX},
      {"-$10", -16},
      {" +0xA", 10},
      {"$80000000", INT_MIN},
      {"$FFFFFFFF", -1},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
}

template <typename Convert>
void ExpectConvertError(const std::string& text, const std::string& kind, Convert convert) {
  // The test fails if no exception is thrown, or if the message differs. Other exception types
  // propagate and also fail the test.
  try {
    convert(text);
    ADD_FAILURE() << "'" << text << "' was accepted";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), "'" + text + "' is not a valid " + kind + " value");
  }
}

TEST(StrToInt, RefusesAnythingButOneWholeNumber) {
  // Leading blanks are accepted but trailing ones are not. A sign may stand before $ or 0x but
  // never after them.
  const char* const cases[] = {"",           "   ",         "abc",         "1.5",        "12 ",
                               " 12 ",       "12abc",       "1e3",         "--1",        "+-1",
                               "- 1",        "$",           "0x",          "x",          "$G",
                               "$-1",        "0x-1",        "0x 1",        "+",          "-",
                               "2147483648", "-2147483649", "99999999999", "$100000000", "1,000"};
  for (const char* text : cases) ExpectConvertError(text, "integer", StrToInt);
}

TEST(StrToInt, MessageQuotesTheTextAsTyped) {
  // Quotes and format characters must appear in the message exactly as typed.
  ExpectConvertError("{}%s'", "integer", StrToInt);
  EXPECT_THAT([] { StrToInt("abc"); },
              testing::ThrowsMessage<EConvertError>("'abc' is not a valid integer value"));
}

struct ParsedFloat {
  const char* text;
  long double value;
};

TEST(StrToFloat, ReadsDecimalNumbers) {
  // Blanks around the number are accepted. 1e4000 fits only because the result is a long double.
  const ParsedFloat cases[] = {
      {"1.5", 1.5L},    {" 2.25 ", 2.25L},   {"-3", -3.0L},  {"+4", 4.0L},
      {".5", 0.5L},     {"5.", 5.0L},        {"-.5", -0.5L}, {"1e3", 1000.0L},
      {"1E-2", 0.01L},  {"2.5e+2", 250.0L},  {"0", 0.0L},    {"12.4", 12.4L},
      {"007.50", 7.5L}, {"1e4000", 1e4000L}, {"0.1", 0.1L},  {"770", 770.0L},
  };
  for (const ParsedFloat& c : cases) {
    EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
  }
  // Negative zero keeps its sign bit.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
}

TEST(StrToFloat, RefusesOtherForms) {
  // Values that overflow long double, such as 1e5000, are refused instead of becoming infinity.
  // Tabs, hexadecimal, "inf" and "nan" are refused.
  const char* const cases[] = {"",       " ",       "abc",   ".",   "e5",  "1e",   "1e+", "1.5.2",
                               "1,5",    "0x10",    "0x1p3", "inf", "nan", "1 2",  "--1", "+-1",
                               "1e5000", "-1e5000", "1_000", "\t1", "1f",  "1e2.5"};
  for (const char* text : cases) ExpectConvertError(text, "floating point", StrToFloat);
}

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(1234567890123LL), "1234567890123");
  // LLONG_MIN is written in full, so IntToStr handles the one value whose negation overflows.
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace vhr
