// How numbers and log text are written by the tool: floats so that they read
// back to the same float, log bytes as UTF-8, strings as JSON.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace vhr::cli {

// C's "%.9g" (enough digits for any float to read back exactly), except NaN
// of either sign as "nan" and the infinities as "inf" and "-inf".
void AppendFloatText(fmt::memory_buffer& out, float value);
std::string FloatText(float value);

// Length of the valid UTF-8 sequence starting at bytes[i], 0 when there is
// none there (overlong forms, surrogates and code points past U+10FFFF are
// not valid).
size_t Utf8SequenceLength(std::string_view bytes, size_t i);

// Log text as UTF-8: byte sequences that are valid UTF-8 are kept, any other
// byte is taken as the Latin-1 character of its value, so old logs with
// accented names and newer UTF-8 ones both read right.
std::string LogTextToUtf8(std::string_view bytes);

// A JSON string literal of log text (converted as above), quotes included.
void AppendJsonString(std::string& out, std::string_view logText);

}  // namespace vhr::cli
