#include "logimport/number_scan.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fast_float/fast_float.h"
#include "logimport/plain_decimal.h"

namespace vhr {
namespace {

// Longer than any line, so a copy never needs to be cut.
constexpr size_t kCopySize = 512;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// For every form the fast path does not take. Texts come from lines of at
// most 399 characters, so the copy never cuts one.
template <typename T>
bool ScanWithLibrary(std::string_view text, const char* format, T& value) {
  std::array<char, kCopySize> copy;
  const size_t n = text.size() < kCopySize - 1 ? text.size() : kCopySize - 1;
  std::memcpy(copy.data(), text.data(), n);
  copy[n] = '\0';
  T read{};
  if (std::sscanf(copy.data(), format, &read) != 1) return false;
  value = read;
  return true;
}

// Whether c could continue a number in a syntax other than the plain one
// (exponent, hexadecimal prefix), so the text must go the long way.
bool ContinuesOtherSyntax(char c) {
  return c == 'e' || c == 'E' || c == 'x' || c == 'X';
}

// End of "[-]digits[.digits]" at p, or nullptr when the text at p is not of
// that plain form or is followed by a character that could continue a
// number in another syntax.
const char* PlainDecimalEnd(const char* p, const char* end) {
  if (p != end && *p == '-') ++p;
  if (p == end || !IsDigit(*p)) return nullptr;
  while (p != end && IsDigit(*p)) ++p;
  if (p != end && *p == '.') {
    ++p;
    while (p != end && IsDigit(*p)) ++p;
  }
  if (p != end && ContinuesOtherSyntax(*p)) return nullptr;
  return p;
}

// Powers of ten that a float holds exactly.
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr int kMaxExactPower = 10;
constexpr int kMaxDigits = 19;  // a uint64_t holds any 19 decimal digits

// mantissa / 10^fractionDigits, correctly rounded, for a mantissa up to
// 2^24 and fractionDigits up to kMaxExactPower: when the digits, read as an
// integer, and the power of ten they are divided by are both exact in a
// float, the one division rounds correctly.
float DecimalValue(uint64_t mantissa, size_t fractionDigits) {
  if (fractionDigits <= kMaxReciprocalPower) return ShortDecimalValue(mantissa, fractionDigits);
  return static_cast<float>(mantissa) / kExactPowersOfTen[fractionDigits];
}

// Adds the decimal digits at p to mantissa; returns where they end.
const char* ReadDigits(const char* p, const char* end, uint64_t& mantissa) {
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    mantissa = mantissa * 10 + digit;
  }
  return p;
}

bool ReadShortPlainDecimal(const char* p, const char* end, float& value) {
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;
  const char* digits = p;
  p = ReadDigits(p, end, mantissa);
  const auto integerDigits = static_cast<int>(p - digits);
  if (integerDigits == 0) return false;
  int fractionDigits = 0;
  if (p != end && *p == '.') {
    const char* fraction = ++p;
    p = ReadDigits(p, end, mantissa);
    fractionDigits = static_cast<int>(p - fraction);
  }
  if (p != end && ContinuesOtherSyntax(*p)) return false;
  // More digits than the mantissa holds may have wrapped it around.
  if (integerDigits + fractionDigits > kMaxDigits || fractionDigits > kMaxExactPower) return false;
  if (mantissa > kMaxExactMantissa) return false;
  const float magnitude = DecimalValue(mantissa, static_cast<size_t>(fractionDigits));
  value = negative ? -magnitude : magnitude;
  return true;
}

// The other plain decimals through fast_float, everything else through the
// C library. Kept out of line: the short forms need none of its stack.
[[gnu::noinline]] bool ScanFloatTheLongWay(std::string_view text, const char* p, float& value) {
  const char* end = text.data() + text.size();
  const char* numberEnd = PlainDecimalEnd(p, end);
  if (numberEnd != nullptr) {
    float read = 0;
    const auto result = fast_float::from_chars(p, numberEnd, read, fast_float::chars_format::fixed);
    if (result.ec == std::errc() && result.ptr == numberEnd && std::isfinite(read)) {
      value = read;
      return true;
    }
  }
  return ScanWithLibrary(text, "%f", value);
}

}  // namespace

bool ScanFloatAt(std::string_view line, size_t column, float& value) {
  if (column >= line.size()) return false;  // "%f" reads nothing from ""
  return ScanPlainDecimalTail(line, column, value) || ScanFloat(line.substr(column), value);
}

bool ScanFloat(std::string_view text, float& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  // Inside a line the only white space "%f" can skip is the blank.
  while (p != end && *p == ' ') ++p;
  return ReadShortPlainDecimal(p, end, value) || ScanFloatTheLongWay(text, p, value);
}

bool ScanUnsigned(std::string_view text, uint32_t& value) {
  unsigned read = 0;
  if (!ScanWithLibrary(text, "%u", read)) return false;
  value = static_cast<uint32_t>(read);
  return true;
}

}  // namespace vhr
