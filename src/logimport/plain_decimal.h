// The short plain decimals most lines of a log end with ("-3888.42",
// "0.7781", "164"), read with the result of the C library's "%f". Inline:
// the parser reads one for most lines.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vhr {

// A float holds every integer up to this exactly.
inline constexpr uint64_t kMaxExactMantissa = uint64_t{1} << 24;

// ±10^-k for the fractions of up to seven digits most values have, the
// second row negated. For a mantissa up to 2^24 the double product, rounded
// to float, is the correctly rounded quotient: the quotient lies no nearer
// to a midpoint between two floats than 2^-49 of its value, and the product
// errs by less than 2^-51 (it was also compared with the division for every
// such mantissa and k). A multiplication is several times quicker than a
// division, and the sign riding on the factor adds no step (-0 keeps its
// sign).
inline constexpr size_t kMaxReciprocalPower = 7;
inline constexpr double kReciprocalPowersOfTen[2][kMaxReciprocalPower + 1] = {
    {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7},
    {-1e0, -1e-1, -1e-2, -1e-3, -1e-4, -1e-5, -1e-6, -1e-7}};

// ±mantissa / 10^fractionDigits (negative: 0 or 1), correctly rounded, for
// a mantissa up to 2^24 and fractionDigits up to kMaxReciprocalPower.
inline float ShortDecimalValue(uint64_t mantissa, size_t fractionDigits, uint64_t negative = 0) {
  return static_cast<float>(static_cast<double>(mantissa) *
                            kReciprocalPowersOfTen[negative][fractionDigits]);
}

// The plain digit loop of ScanPlainDecimalTail, for lines too short to be
// read as one word.
inline bool ScanPlainDecimalTailByDigits(std::string_view line, size_t column, float& value) {
  const char* p = line.data() + column;
  const char* const end = line.data() + line.size();
  const bool negative = *p == '-';
  p += negative ? 1 : 0;
  const char* const digits = p;
  const char* point = nullptr;
  uint32_t mantissa = 0;  // eight digits at most
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit <= 9) {
      mantissa = mantissa * 10 + digit;
      continue;
    }
    // One point, after a digit: "%f" reads ".5" too, but that is left to the
    // general reader.
    if (*p != '.' || point != nullptr || p == digits) return false;
    point = p;
  }
  if (p == digits || mantissa > kMaxExactMantissa) return false;
  const size_t fractionDigits = point == nullptr ? 0 : static_cast<size_t>(end - point - 1);
  value = ShortDecimalValue(mantissa, fractionDigits, negative ? 1 : 0);
  return true;
}

// The value of eight decimal digits, one in each byte of the word, the
// first (the most significant) in the low byte: pairs, then fours, then the
// whole, three multiplications in all.
inline uint32_t EightDigitsValue(uint64_t digits) {
  digits = (digits * (10 * 256 + 1)) >> 8;
  digits = ((digits & 0x00FF00FF00FF00FFu) * (100 * 65536 + 1)) >> 16;
  return static_cast<uint32_t>(
      ((digits & 0x0000FFFF0000FFFFu) * (10000 * (uint64_t{1} << 32) + 1)) >> 32);
}

// Reads the value when everything from column to the end of the line is a
// short plain decimal, "[-]digits[.digits]" of eight characters at most,
// whose digits fit a float exactly; value is then what "%f" reads from
// column. Otherwise returns false and leaves value unchanged.
//
// The last eight characters of the line are read as one word and checked
// and converted all at once: a loop over the characters pays a mispredicted
// branch wherever a value's length or its point's place differs from the
// line before, and most lines end in such a value. Judge a change here by
// whole loads of a file (bench/load_figures.sh), not by load_bench alone:
// in one thread over a log in memory a digit loop for every length loads
// quicker (0.89 to 0.93x the time), but whole loads, where reading the file
// and clearing the samples' memory share the cores with the parser, took 2
// to 18% longer with it.
inline bool ScanPlainDecimalTail(std::string_view line, size_t column, float& value) {
  if (column >= line.size() || line.size() - column > 8) return false;
  if (line.size() < 8) return ScanPlainDecimalTailByDigits(line, column, value);
  uint64_t word = 0;
  std::memcpy(&word, line.data() + line.size() - 8, 8);  // little-endian: the first in the low byte
  const bool negative = line[column] == '-';
  // The bytes before the first digit: the head's, and the sign.
  const size_t lead = 8 - (line.size() - column) + (negative ? 1 : 0);
  if (lead >= 8) return false;
  // A digit becomes its value, the point 0x1E; the bytes before the first
  // digit become leading zeros.
  constexpr uint64_t kEachByte = 0x0101010101010101u;
  uint64_t digits = (word ^ (kEachByte * '0')) & (~uint64_t{0} << (8 * lead));
  size_t fractionDigits = 0;
  const uint64_t notPoint = digits ^ (kEachByte * ('.' ^ '0'));
  // The high bit of the first byte that holds the point (bytes above it may
  // be marked as well).
  const uint64_t points = (notPoint - kEachByte) & ~notPoint & (kEachByte * 0x80);
  if (points != 0) {
    const auto point = static_cast<size_t>(std::countr_zero(points)) / 8;
    // One point, after a digit: "%f" reads ".5" too, but that is left to the
    // general reader.
    if (point == lead) return false;
    fractionDigits = 7 - point;
    // The digits before the point move up into its byte; a second point
    // stays and fails the check below.
    const uint64_t before = (uint64_t{1} << (8 * point)) - 1;
    const uint64_t after = point == 7 ? 0 : ~uint64_t{0} << (8 * (point + 1));
    digits = ((digits & before) << 8) | (digits & after);
  }
  // Every byte 0 to 9: none above 0x0F, and none that 6 carries past it.
  constexpr uint64_t kHighNibbles = kEachByte * 0xF0;
  if ((digits & kHighNibbles) != 0 || ((digits + kEachByte * 6) & kHighNibbles) != 0) return false;
  const uint32_t mantissa = EightDigitsValue(digits);
  if (mantissa > kMaxExactMantissa) return false;
  value = ShortDecimalValue(mantissa, fractionDigits, negative ? 1 : 0);
  return true;
}

}  // namespace vhr
