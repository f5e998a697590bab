// Floats as "%.9g" and log text as UTF-8 in JSON.
#include "cli/text_output.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vhr::cli {
namespace {

// Reference spelling: the float widened to double and printed with "%.9g", nine significant digits
// being enough for any float to read back as itself; 64 bytes hold the longest such text.
std::string PrintfText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Zeros of both signs, the smallest subnormal (1e-45f), the smallest normal and largest finite
// float, and values around the point where %g switches from fixed to exponent form (123456789
// stays fixed, 1e9 does not).
TEST(FloatTextTest, MatchesPrintfOnEdgeValues) {
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          0.1f,
                          12.4f,
                          -310.75f,
                          1e-5f,
                          1e-45f,
                          1.17549435e-38f,
                          3.40282347e+38f,
                          100000.0f,
                          123456789.0f,
                          1e9f,
                          -2.5e-7f,
                          0.449999988f};
  for (const float value : values) EXPECT_EQ(FloatText(value), PrintfText(value)) << value;
}

// The fixed seed repeats the same 200000 patterns on each run; non-finite values are skipped,
// their spellings being tested below, and a mismatch stops the test printing the bit pattern.
TEST(FloatTextTest, MatchesPrintfOnRandomBitPatterns) {
  std::mt19937 bits(12345);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FloatText(value), PrintfText(value)) << std::bit_cast<uint32_t>(value);
  }
}

// The sign of NaN is dropped, so both give "nan", while infinity keeps its sign.
TEST(FloatTextTest, NanAndInfinitiesHaveFixedSpellings) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FloatText(nan), "nan");
  EXPECT_EQ(FloatText(-nan), "nan");
  EXPECT_EQ(FloatText(inf), "inf");
  EXPECT_EQ(FloatText(-inf), "-inf");
}

struct Utf8Case {
  const char* what;
  std::string bytes;
  std::string utf8;
};

// Valid UTF-8 sequences pass through unchanged; each other byte is taken as Latin-1 and written as
// two bytes, e.g. 0xE9 becomes C3 A9. Overlong forms, surrogates, code points past U+10FFFF and
// lead bytes cut short are not valid, so each of their bytes is converted alone: C0 AF becomes C3
// 80 C2 AF.
TEST(LogTextToUtf8Test, ValidSequencesStayAndOtherBytesAreLatin1) {
  const Utf8Case cases[] = {
      {"ascii", "Ann 42", "Ann 42"},
      {"latin1 e-acute", "Ren\xE9", "Ren\xC3\xA9"},
      {"utf8 e-acute", "Jos\xC3\xA9", "Jos\xC3\xA9"},
      {"utf8 three bytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"utf8 four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"lone continuation", "\x80", "\xC2\x80"},
      {"lead at the end", "ab\xC3", "ab\xC3\x83"},
      {"lead before ascii", "\xC3(", "\xC3\x83("},
      {"overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"byte FF", "\xFF", "\xC3\xBF"},
      {"mixed", "\xE9\xC3\xA9\xE9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(LogTextToUtf8(c.bytes), c.utf8) << c.what;
}

TEST(AppendJsonStringTest, EscapesQuotesBackslashesAndControlCharacters) {
  std::string out;
  AppendJsonString(out, std::string("a\"b\\c\x01\x1F\x7F\td\xE9", 11));
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\u0001\\u001f\\u007f\\u0009d\xC3\xA9\"");
}

}  // namespace
}  // namespace vhr::cli
