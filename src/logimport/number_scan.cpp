#include "logimport/number_scan.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fast_float/fast_float.h"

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
constexpr uint64_t kMaxExactMantissa = uint64_t{1} << 24;
constexpr int kMaxDigits = 19;  // a uint64_t holds any 19 decimal digits

// 10^-k for the fractions of up to seven digits most values have. For a
// mantissa up to 2^24 the double product, rounded to float, is the correctly
// rounded quotient: the quotient lies no nearer to a midpoint between two
// floats than 2^-49 of its value, and the product errs by less than 2^-51
// (it was also compared with the division for every such mantissa and k).
// A multiplication is several times quicker than a division.
constexpr double kReciprocalPowersOfTen[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
constexpr size_t kMaxReciprocalPower = 7;

// mantissa / 10^fractionDigits, correctly rounded, for a mantissa up to
// 2^24 and fractionDigits up to kMaxReciprocalPower.
float ShortDecimalValue(uint64_t mantissa, size_t fractionDigits) {
  return static_cast<float>(static_cast<double>(mantissa) * kReciprocalPowersOfTen[fractionDigits]);
}

// The same for fractionDigits up to kMaxExactPower.
float DecimalValue(uint64_t mantissa, size_t fractionDigits) {
  if (fractionDigits <= kMaxReciprocalPower) return ShortDecimalValue(mantissa, fractionDigits);
  return static_cast<float>(mantissa) / kExactPowersOfTen[fractionDigits];
}

// The common short forms of a log ("-3888.42", "0.7781", "164") in one pass:
// when the digits, read as an integer, and the power of ten they are divided
// by are both exact in a float, the one division rounds correctly, so the
// result is the very float the C library reads. Anything else is left to the
// general readers.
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

// ---- a short value at the end of a line, eight bytes at a time ----------

// Byte k of a word loaded from memory is the byte at offset k.
static_assert(std::endian::native == std::endian::little);

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr size_t kWordBytes = sizeof(uint64_t);

// High bit set in each zero byte of word.
uint64_t ZeroBytes(uint64_t word) {
  return ~(((word & ~kHighBits) + ~kHighBits) | word) & kHighBits;
}

// High bit set in each byte of word that is not an ASCII digit.
uint64_t NonDigitBytes(uint64_t word) {
  const uint64_t ascii = word & ~kHighBits;
  const uint64_t fromZero = ascii + (0x80 - '0') * kOnes;        // high bit: byte >= '0'
  const uint64_t pastNine = ascii + (0x80 - ('9' + 1)) * kOnes;  // high bit: byte > '9'
  return ~(fromZero & ~pastNine & ~word) & kHighBits;
}

// The bytes below byte n (n < 8).
uint64_t LowBytes(size_t n) {
  return (uint64_t{1} << (8 * n)) - 1;
}

// The value of eight ASCII digits, the first in the lowest byte.
uint32_t EightDigitsValue(uint64_t word) {
  uint64_t v = word - '0' * kOnes;
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32;
  return static_cast<uint32_t>(v);
}

// Lines this short ("Gas:0") are read by two overlapping halves.
constexpr size_t kShortestWordLine = 4;

// The last eight bytes of a line of at least four, the last one in the top
// byte; a shorter line's bytes are all there, with zeros below them.
uint64_t LastEightBytes(std::string_view line) {
  const size_t size = line.size();
  uint64_t word;
  if (size >= kWordBytes) {
    std::memcpy(&word, line.data() + size - kWordBytes, kWordBytes);
    return word;
  }
  uint32_t first;
  uint32_t last;
  std::memcpy(&first, line.data(), sizeof first);
  std::memcpy(&last, line.data() + size - sizeof last, sizeof last);
  return (uint64_t{last} << 32) | (uint64_t{first} << (8 * (kWordBytes - size)));
}

// Reads "[-]digits[.digits]" from the top n bytes (1 to 8) of word, the
// last eight bytes of a line; false for any other form. The text is turned
// into eight digits in place, without branches on its shape: the bytes
// below it and a leading minus become leading zeros, the point is taken
// out, and what is left must be digits only.
bool ReadPlainDecimalWord(uint64_t word, size_t n, float& value) {
  const size_t first = kWordBytes - n;  // the text's first byte
  const uint64_t below = LowBytes(first);
  word = (word & ~below) | ('0' * kOnes & below);
  const bool negative = ((word >> (8 * first)) & 0xFF) == '-';
  word ^= static_cast<uint64_t>(negative ? '-' ^ '0' : 0) << (8 * first);
  const uint64_t points = ZeroBytes(word ^ ('.' * kOnes));
  const bool hasPoint = points != 0;
  size_t fractionDigits = 0;
  if (hasPoint) {
    // The lowest point: a second one is no digit and fails below.
    const size_t point = static_cast<size_t>(std::countr_zero(points)) / 8;
    const uint64_t before = LowBytes(point);
    const uint64_t after = ~(before | (uint64_t{0xFF} << (8 * point)));
    word = (word & after) | ((word & before) << 8) | '0';
    fractionDigits = kWordBytes - 1 - point;
  }
  // "%f" wants a digit: ".", "-" and "-." read nothing.
  const size_t digits = n - (negative ? 1 : 0) - (hasPoint ? 1 : 0);
  if (digits == 0 || NonDigitBytes(word) != 0) return false;
  const uint32_t mantissa = EightDigitsValue(word);
  if (mantissa > kMaxExactMantissa) return false;
  // At most seven digits follow the point in eight bytes.
  const float magnitude = ShortDecimalValue(mantissa, fractionDigits);
  value = std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) | (negative ? 0x80000000u : 0u));
  return true;
}

}  // namespace

bool ScanPlainDecimalTail(std::string_view line, size_t column, float& value) {
  if (column >= line.size() || line.size() < kShortestWordLine) return false;
  const size_t n = line.size() - column;
  return n <= kWordBytes && ReadPlainDecimalWord(LastEightBytes(line), n, value);
}

bool ScanFloatAt(std::string_view line, size_t column, float& value) {
  if (column >= line.size()) return false;  // "%f" reads nothing from ""
  // A value of a shorter line has a few digits: quicker read one by one.
  if (line.size() >= kWordBytes && ScanPlainDecimalTail(line, column, value)) return true;
  return ScanFloat(line.substr(column), value);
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
