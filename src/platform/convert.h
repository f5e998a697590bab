// Text <-> number conversions with the behaviour and error messages of the
// desktop platform the viewer was first written for. Numbers typed by the
// user stay text in their boxes and go through these at every use.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vhr {

// Raised when text is not a number. what() is the message shown to the user.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x"; nothing after them.
// Throws EConvertError("'<text>' is not a valid integer value").
int StrToInt(std::string_view text);

// Decimal number with optional sign, fraction and exponent; surrounding
// blanks allowed. Throws EConvertError("'<text>' is not a valid floating
// point value").
long double StrToFloat(std::string_view text);

// General format with at most 15 significant digits: the exact binary value
// rounded with ties away from zero, trailing zeros dropped, plain notation
// for decimal exponents -5..14, otherwise mantissa "E" exponent (1E15,
// 1.5E-7). -0 gives "0"; NaN, infinities give "NAN", "INF", "-INF".
std::string FloatToStr(long double value);

std::string IntToStr(long long value);

}  // namespace vhr
