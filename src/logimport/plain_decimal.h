// The short plain decimals most lines of a log end with ("-3888.42",
// "0.7781", "164"), read with the result of the C library's "%f". Inline:
// the parser reads one for most lines.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Reads the value when everything from column to the end of the line is a
// short plain decimal, "[-]digits[.digits]" of eight characters at most,
// whose digits fit a float exactly; value is then what "%f" reads from
// column. Otherwise returns false and leaves value unchanged. A plain digit
// loop: measured against reading the eight bytes as one word, it loads a
// log quicker.
inline bool ScanPlainDecimalTail(std::string_view line, size_t column, float& value) {
  if (column >= line.size() || line.size() - column > 8) return false;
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

}  // namespace vhr
