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

// 10^-k for the fractions of up to seven digits most values have. For a
// mantissa up to 2^24 the double product, rounded to float, is the correctly
// rounded quotient: the quotient lies no nearer to a midpoint between two
// floats than 2^-49 of its value, and the product errs by less than 2^-51
// (it was also compared with the division for every such mantissa and k).
// A multiplication is several times quicker than a division.
inline constexpr double kReciprocalPowersOfTen[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
inline constexpr size_t kMaxReciprocalPower = 7;

// mantissa / 10^fractionDigits, correctly rounded, for a mantissa up to
// 2^24 and fractionDigits up to kMaxReciprocalPower.
inline float ShortDecimalValue(uint64_t mantissa, size_t fractionDigits) {
  return static_cast<float>(static_cast<double>(mantissa) * kReciprocalPowersOfTen[fractionDigits]);
}

namespace plain_decimal {

static_assert(std::endian::native == std::endian::little, "byte k of a loaded word is at offset k");

inline constexpr uint64_t kOnes = 0x0101010101010101ull;
inline constexpr uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr size_t kWordBytes = sizeof(uint64_t);

// The last eight bytes of a line of at least four, the last one in the top
// byte; a shorter line's bytes are all there, with others below them.
inline uint64_t LastEightBytes(std::string_view line) {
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

// The value of eight digits (0 to 9, not ASCII), the first in the lowest byte.
inline uint32_t EightDigitsValue(uint64_t digits) {
  const uint64_t pairs = digits * 10 + (digits >> 8);  // byte 2k: digits 2k and 2k + 1
  return static_cast<uint32_t>(
      (((pairs & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((pairs >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32);
}

}  // namespace plain_decimal

// Reads the value when everything from column to the end of the line is a
// short plain decimal, "[-]digits[.digits]" of eight characters at most, in
// a line of at least four, and its digits fit a float exactly; value is
// then what "%f" reads from column. Otherwise returns false and leaves
// value unchanged.
//
// The text is read as one word and turned into eight digits in place,
// without a branch on its shape: what lies before it and a leading minus
// become leading zeros, and the point is taken out.
inline bool ScanPlainDecimalTail(std::string_view line, size_t column, float& value) {
  using namespace plain_decimal;
  if (column >= line.size() || line.size() < 4 || line.size() - column > kWordBytes) return false;
  const unsigned below = 8 * static_cast<unsigned>(kWordBytes - (line.size() - column));
  // Digits become 0 to 9; every other byte is above 9.
  uint64_t digits = LastEightBytes(line) ^ ('0' * kOnes);
  digits = digits >> below << below;
  // Signs are as likely one way as the other: no branch on them.
  const uint64_t negative = (digits >> below & 0xFF) == ('-' ^ '0') ? 1 : 0;
  digits &= ~(negative * 0xFF << below);
  const uint64_t others = ((((digits & ~kHighBits) + (0x80 - 10) * kOnes) | digits) & kHighBits);
  size_t fractionDigits = 0;
  if (others != 0) {
    // One point, after a digit; "%f" wants a digit first, so ".5" and "-.5"
    // are left to the general reader.
    const auto point = static_cast<unsigned>(std::countr_zero(others)) - 7;
    const auto firstDigit = below + static_cast<unsigned>(negative * 8);
    if ((others & (others - 1)) != 0 || (digits >> point & 0xFF) != ('.' ^ '0') ||
        point <= firstDigit) {
      return false;
    }
    const uint64_t before = (uint64_t{1} << point) - 1;
    digits = (digits & ~before & ~(uint64_t{0xFF} << point)) | (digits & before) << 8;
    fractionDigits = (56 - point) / 8;
  } else if (negative != 0 && below == 56) {
    return false;  // "-" alone
  }
  const uint32_t mantissa = EightDigitsValue(digits);
  if (mantissa > kMaxExactMantissa) return false;
  const float magnitude = ShortDecimalValue(mantissa, fractionDigits);
  value = std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) |
                               static_cast<uint32_t>(negative << 31));
  return true;
}

}  // namespace vhr
