#include "platform/convert.h"

#include <fmt/format.h>
#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "platform/c_locale.h"

namespace vhr {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kPlainMinExponent = -5;
constexpr int kPlainMaxExponent = 14;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The significant digits of a positive value and the decimal exponent of the
// first of them: value = 0.d1d2d3... * 10^(exponent + 1).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// to_chars is locale independent and prints the exact binary value before
// rounding (ties to even) at the requested length.
Decimal ScientificDigits(long double magnitude, int significant) {
  std::string text(static_cast<size_t>(significant) + 16, '\0');
  auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                              std::chars_format::scientific, significant - 1);
  text.resize(static_cast<size_t>(result.ptr - text.data()));
  const size_t e = text.find('e');
  Decimal decimal;
  decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
  size_t exponent_start = e + 1;
  if (text[exponent_start] == '+') ++exponent_start;
  std::from_chars(text.data() + exponent_start, text.data() + text.size(), decimal.exponent);
  return decimal;
}

// Enough digits to print the value exactly: with value = m * 2^q and a 64-bit
// m, a negative q adds at most log10(5) digits per halving.
int ExactDigitCount(long double magnitude) {
  int binary_exponent = 0;
  std::frexp(magnitude, &binary_exponent);
  const int q = binary_exponent - 64;
  return 22 + static_cast<int>(std::ceil(0.7 * std::abs(q)));
}

// Rounds to kSignificantDigits with ties away from zero, which printf's ties
// to even cannot give. A 25-digit probe settles nearly every value; only when
// it shows a possible tie is the exact expansion consulted.
Decimal RoundTiesAway(long double magnitude) {
  Decimal decimal = ScientificDigits(magnitude, 25);
  if (decimal.digits.compare(kSignificantDigits, std::string::npos, "5000000000") == 0) {
    decimal = ScientificDigits(magnitude, ExactDigitCount(magnitude));
  }
  const bool round_up = decimal.digits[kSignificantDigits] >= '5';
  decimal.digits.resize(kSignificantDigits);
  if (!round_up) return decimal;
  int i = kSignificantDigits - 1;
  while (i >= 0 && decimal.digits[static_cast<size_t>(i)] == '9') {
    decimal.digits[static_cast<size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++decimal.digits[static_cast<size_t>(i)];
  } else {
    decimal.digits.insert(decimal.digits.begin(), '1');
    decimal.digits.pop_back();
    ++decimal.exponent;
  }
  return decimal;
}

std::string PlainNotation(const std::string& digits, int exponent) {
  if (exponent < 0) {
    return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  const auto integer_digits = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= integer_digits) {
    return digits + std::string(integer_digits - digits.size(), '0');
  }
  return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

std::string ScientificNotation(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + "E" + std::to_string(exponent);
}

std::optional<int> ParseInt(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(start);
  bool negative = false;
  if (rest.front() == '+' || rest.front() == '-') {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  int base = 10;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    base = 16;
    rest.remove_prefix(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  }
  // An unsigned target refuses a second sign that from_chars would take.
  uint32_t magnitude = 0;
  const char* end = rest.data() + rest.size();
  auto [ptr, ec] = std::from_chars(rest.data(), end, magnitude, base);
  if (rest.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  // Hexadecimal covers all 32 bits and wraps, as the platform's does.
  const uint32_t decimal_limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (base == 10 && magnitude > decimal_limit) return std::nullopt;
  return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

// Sign, digits with an optional fraction, optional exponent. strtold would
// also take hexadecimal, "inf" and "nan", which the platform refuses.
bool IsDecimalNumber(std::string_view text) {
  size_t i = 0;
  auto skip_sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  auto skip_digits = [&] {
    const size_t first = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - first;
  };
  skip_sign();
  size_t mantissa_digits = skip_digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa_digits += skip_digits();
  }
  if (mantissa_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    skip_sign();
    if (skip_digits() == 0) return false;
  }
  return i == text.size();
}

std::optional<long double> ParseFloat(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string number(text.substr(first, text.find_last_not_of(' ') - first + 1));
  if (!IsDecimalNumber(number)) return std::nullopt;
  const long double value = strtold_l(number.c_str(), nullptr, CLocale());
  // Overflow is an error; underflow quietly gives the nearest value, zero included.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

int StrToInt(std::string_view text) {
  if (auto value = ParseInt(text)) return *value;
  throw EConvertError(fmt::format("'{}' is not a valid integer value", text));
}

long double StrToFloat(std::string_view text) {
  if (auto value = ParseFloat(text)) return *value;
  throw EConvertError(fmt::format("'{}' is not a valid floating point value", text));
}

std::string FloatToStr(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  Decimal decimal = RoundTiesAway(std::fabs(value));
  const size_t last = decimal.digits.find_last_not_of('0');
  decimal.digits.resize(last + 1);
  const bool plain = decimal.exponent >= kPlainMinExponent && decimal.exponent <= kPlainMaxExponent;
  std::string text = value < 0 ? "-" : "";
  text += plain ? PlainNotation(decimal.digits, decimal.exponent)
                : ScientificNotation(decimal.digits, decimal.exponent);
  return text;
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

}  // namespace vhr
