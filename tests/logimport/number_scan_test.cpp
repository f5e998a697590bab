#include "logimport/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "logimport/plain_decimal.h"

namespace vhr {
namespace {

struct LibraryRead {
  bool read;
  float value;
};

LibraryRead ReadWithSscanf(const std::string& text) {
  float value = -12345.0f;
  const bool read = std::sscanf(text.c_str(), "%f", &value) == 1;
  return {read, value};
}

// Same bits, so -0 and 0 differ and every NaN matches a NaN.
void ExpectSameFloat(float value, float expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(std::signbit(value), std::signbit(expected));
  } else {
    uint32_t got = 0, want = 0;
    std::memcpy(&got, &value, 4);
    std::memcpy(&want, &expected, 4);
    EXPECT_EQ(got, want) << value << " vs " << expected;
  }
}

void ExpectSameAsSscanf(const std::string& text) {
  SCOPED_TRACE("text: \"" + text + "\"");
  const LibraryRead expected = ReadWithSscanf(text);
  float value = -12345.0f;
  ASSERT_EQ(ScanFloat(text, value), expected.read);
  ExpectSameFloat(value, expected.value);
}

// The value from column on, as the C library reads that part of the line.
void ExpectAtSameAsSscanf(const std::string& line, size_t column) {
  SCOPED_TRACE("line: \"" + line + "\", column " + std::to_string(column));
  const LibraryRead expected = ReadWithSscanf(column < line.size() ? line.substr(column) : "");
  float value = -12345.0f;
  ASSERT_EQ(ScanFloatAt(line, column, value), expected.read);
  ExpectSameFloat(value, expected.value);
}

const std::vector<std::string>& TrickyTexts() {
  static const std::vector<std::string> cases = {
      "",
      " ",
      "   ",
      "1e",
      "1E",
      "1e+",
      "1e-",
      "1ex",
      "1ee",
      "1e5",
      "1.e3",
      "1.5e+3x",
      "1e400",
      "1e-50",
      "-",
      "+",
      "--1",
      "- 1",
      "+-1",
      "-.",
      ".",
      ".5",
      "-.5",
      "5.",
      "-0",
      "+5",
      " 7",
      "  -7.25",
      "1.5.3",
      "1,5",
      "12abc",
      "inf",
      "-inf",
      "INF",
      "infinity",
      "infx",
      "in",
      "nan",
      "-nan",
      "NaN",
      "nan(12)",
      "nan(",
      "0x1p3",
      "0X1P-2",
      "0x",
      "0xg",
      "0x.8",
      "00x1",
      "0x1.8",
      "1p3",
      "007",
      "0.000",
      "-0.0",
      "3.40282347e38",
      "340282356779733661637539395458142568448",
      "1" + std::string(45, '0'),
      "0." + std::string(60, '0') + "1",
      "0.1000000000000000055511151231257827021181583404541015625",
      "16777216",
      "16777217",
      "-1677721.7",
      "1.6777216",
      "1.6777217",
      "0.0000000001",
      "0.00000000001",
      "9999999.9",
      "12345678901234567890",
      "18446744073709551617",
      "0.0000000000000000016777216",
      "5.e",
      "16777217.000000000001",
      "2.5000000000000000000000001",
      "123456789012345678901234",
      ":5",
      "x5",
      "P3X: 5",
      "120.5",
      "-310.75",
      "87.9",
      "0.45",
      "1.17549435e-38",
      "1.4e-45",
      "7.006e-46",
      "1\x80",
      "2{",
      "3~",
      "-\xff"};
  return cases;
}

TEST(ScanFloat, TrickyFormsReadAsTheCLibraryReadsThem) {
  for (const std::string& text : TrickyTexts()) ExpectSameAsSscanf(text);
}

TEST(ScanFloat, RandomPlainDecimalsReadAsTheCLibraryReadsThem) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> digitCount(1, 12);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string text = (i % 3 == 0) ? "-" : "";
    for (int n = digitCount(random); n > 0; --n) text += static_cast<char>('0' + digit(random));
    if (i % 2 == 0) {
      text += '.';
      for (int n = digitCount(random); n > 0; --n) text += static_cast<char>('0' + digit(random));
    }
    if (i % 5 == 0) text = " " + text + " rest";
    ExpectSameAsSscanf(text);
  }
}

TEST(ScanFloat, LeavesTheValueUnchangedWhenNothingIsRead) {
  float value = 42.5f;
  EXPECT_FALSE(ScanFloat("abc", value));
  EXPECT_FALSE(ScanFloat("", value));
  EXPECT_FALSE(ScanFloat("-", value));
  EXPECT_EQ(value, 42.5f);
}

TEST(ScanFloat, ReadsOnlyTheGivenText) {
  const std::string line = "12.5678";
  float value = 0;
  ASSERT_TRUE(ScanFloat(std::string_view(line).substr(0, 4), value));
  EXPECT_EQ(value, 12.5f);
}

// Behind keys of every length, so the value's last eight bytes reach back
// into the key by every amount, or lie wholly in the value.
TEST(ScanFloatAt, ReadsTheValueFromItsColumnAsTheCLibraryReadsIt) {
  for (const std::string key : {"", "P", "P_X:", "Team:", "ODX:-1.5 ", "XANPlayDLG(s"}) {
    for (const std::string& text : TrickyTexts()) ExpectAtSameAsSscanf(key + text, key.size());
  }
}

// Plain decimals of up to nine characters, the forms read a word at a time,
// mixed with points, signs and letters where no number allows them.
TEST(ScanFloatAt, RandomShortValuesReadAsTheCLibraryReadsThem) {
  std::mt19937 random(4242);
  const std::string alphabet = "0123456789012345678901234567890123456789.-. ex+:";
  std::uniform_int_distribution<size_t> keyLength(0, 9);
  std::uniform_int_distribution<size_t> valueLength(0, 9);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 40000; ++i) {
    std::string line(keyLength(random), 'K');
    const size_t column = line.size();
    for (size_t n = valueLength(random); n > 0; --n) line += alphabet[pick(random)];
    ExpectAtSameAsSscanf(line, column);
  }
}

// The quick reader of a line's last value takes every short plain decimal
// whose digits a float holds exactly, reads it as the C library does, and
// declines everything else, leaving the value as it was. Lines of eight
// characters and more are read a word at a time: '/' and ':', the
// neighbours of the digits, and points and signs anywhere must fail its
// checks as they fail the loop's.
TEST(ScanPlainDecimalTail, TakesShortPlainDecimalsAndDeclinesTheRest) {
  const std::regex plain("-?[0-9]+(\\.[0-9]*)?");
  std::mt19937 random(515);
  const std::string alphabet = "01234567890123456789.-.-e \x80/:";
  std::uniform_int_distribution<size_t> keyLength(0, 9);
  std::uniform_int_distribution<size_t> valueLength(0, 10);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  int taken = 0;
  for (int i = 0; i < 100000; ++i) {
    std::string line(keyLength(random), 'K');
    const size_t column = line.size();
    for (size_t n = valueLength(random); n > 0; --n) line += alphabet[pick(random)];
    SCOPED_TRACE("line: \"" + line + "\", column " + std::to_string(column));
    const std::string tail = line.substr(column);
    std::string digits = tail;
    std::erase_if(digits, [](char c) { return c == '-' || c == '.'; });
    const bool expectTaken = std::regex_match(tail, plain) && tail.size() <= 8 &&
                             std::stoull(digits) <= kMaxExactMantissa;
    float value = -12345.0f;
    ASSERT_EQ(ScanPlainDecimalTail(line, column, value), expectTaken);
    ExpectSameFloat(value, expectTaken ? ReadWithSscanf(tail).value : -12345.0f);
    taken += expectTaken ? 1 : 0;
  }
  EXPECT_GT(taken, 10000);
}

// The edges of the word a line's last eight characters make: a value that
// fills it, a point at either end, the largest mantissa a float holds
// exactly and the next, and a line that is all value.
TEST(ScanPlainDecimalTail, ReadsValuesThatFillTheLastWord) {
  const struct {
    const char* line;
    size_t column;
    bool taken;
  } cases[] = {
      {"P_X:16777216", 4, true},  {"P_X:16777217", 4, false}, {"P_X:-1677721", 4, true},
      {"P_X:1677721.", 4, true},  {"P_X:.1677721", 4, false}, {"P_X:-.167772", 4, false},
      {"P_X:1.6.7772", 4, false}, {"P_X:-1-67772", 4, false}, {"P_X:0.000001", 4, true},
      {"Fuel:-0.0000", 5, true},  {"12345678", 0, true},      {"-1234567", 0, true},
      {"P_X:99999999", 4, false}, {"P_X:1234567:", 4, false}, {"P_X:/1234567", 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float value = -12345.0f;
    ASSERT_EQ(ScanPlainDecimalTail(c.line, c.column, value), c.taken);
    const std::string tail = std::string(c.line).substr(c.column);
    ExpectSameFloat(value, c.taken ? ReadWithSscanf(tail).value : -12345.0f);
  }
}

TEST(ScanFloatAt, AColumnAtOrPastTheEndReadsNothing) {
  float value = 42.5f;
  EXPECT_FALSE(ScanFloatAt("P_X:", 4, value));
  EXPECT_FALSE(ScanFloatAt("P_X:", 9, value));
  EXPECT_EQ(value, 42.5f);
}

TEST(ScanUnsigned, ReadsAsTheCLibraryReadsUnsigned) {
  const char* const cases[] = {
      "128",        " 133",       "+7", "-5",  "99999999999", "999999999999999999999",
      "0x10",       "12abc",      "",   "abc", "-",           " -0",
      "4294967295", "4294967296", "007"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    unsigned expected = 77;
    const bool expectedRead = std::sscanf(text, "%u", &expected) == 1;
    uint32_t value = 77;
    ASSERT_EQ(ScanUnsigned(text, value), expectedRead);
    EXPECT_EQ(value, expected);
  }
}

}  // namespace
}  // namespace vhr
