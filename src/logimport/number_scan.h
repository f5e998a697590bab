// Number reading with the exact results of the C library's formatted read,
// failures included, so that logs read the same as with "%f" and "%u".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vhr {

// Reads a number from the start of text as sscanf(text, "%f", &value) would
// on a NUL-terminated copy of text. Returns whether a number was read; value
// is left unchanged when not.
bool ScanFloat(std::string_view text, float& value);

// ScanFloat(line.substr(column), value); a column at or past the line's end
// reads nothing.
bool ScanFloatAt(std::string_view line, size_t column, float& value);

// The same for "%u": blanks, an optional sign, decimal digits; the result is
// the C library's unsigned value (a minus sign wraps around).
bool ScanUnsigned(std::string_view text, uint32_t& value);

}  // namespace vhr
