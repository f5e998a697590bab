#include "logimport/number_scan.h"

#include <array>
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

// End of "[-]digits[.digits]" at p, or nullptr when the text at p is not of
// that plain form or is followed by a character that could continue a
// number in another syntax (exponent, hexadecimal prefix).
const char* PlainDecimalEnd(const char* p, const char* end) {
  if (p != end && *p == '-') ++p;
  if (p == end || !IsDigit(*p)) return nullptr;
  while (p != end && IsDigit(*p)) ++p;
  if (p != end && *p == '.') {
    ++p;
    while (p != end && IsDigit(*p)) ++p;
  }
  if (p == end) return p;
  const char c = *p;
  if (c == 'e' || c == 'E' || c == 'x' || c == 'X') return nullptr;
  return p;
}

}  // namespace

bool ScanFloat(std::string_view text, float& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  // Inside a line the only white space "%f" can skip is the blank.
  while (p != end && *p == ' ') ++p;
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

bool ScanUnsigned(std::string_view text, uint32_t& value) {
  unsigned read = 0;
  if (!ScanWithLibrary(text, "%u", read)) return false;
  value = static_cast<uint32_t>(read);
  return true;
}

}  // namespace vhr
