/*
 * Turns log bytes and floats into output text. Each UTF-8 sequence that Utf8SequenceLength accepts
 * is kept, and every other byte is taken as Latin-1 and re-encoded, so the result is always valid
 * UTF-8. AppendJsonString and the CSV writer in stats_output both go through LogTextToUtf8 before
 * escaping.
 */
#include "cli/text_output.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace vhr::cli {
namespace {

void AppendLatin1(std::string& out, unsigned char c) {
  // Example: byte 0xE9 becomes 0xC3 0xA9. Any byte from 0x80 up yields a lead byte of 0xC2 or
  // 0xC3.
  out += static_cast<char>(0xC0 | (c >> 6));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;  // range of the second byte, tighter for some leads
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // These narrower second-byte ranges reject overlong forms, UTF-16 surrogates and code points
    // above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused, so its lead byte falls back to Latin-1.
  if (bytes.size() - i < length) return 0;
  if (at(1) < low || at(1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (!IsContinuation(at(k))) return 0;
  }
  return length;
}

void AppendFloatText(fmt::memory_buffer& out, float value) {
  if (std::isnan(value)) {
    out.append(std::string_view("nan"));
  } else if (std::isinf(value)) {
    out.append(std::string_view(value < 0 ? "-inf" : "inf"));
  } else {
    // Nine significant digits are enough to read a float back exactly.
    fmt::format_to(std::back_inserter(out), "{:.9g}", static_cast<double>(value));
  }
}

std::string FloatText(float value) {
  fmt::memory_buffer buffer;
  AppendFloatText(buffer, value);
  return fmt::to_string(buffer);
}

std::string LogTextToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) {
      AppendLatin1(out, static_cast<unsigned char>(bytes[i]));
      ++i;
    } else {
      out.append(bytes, i, length);
      i += length;
    }
  }
  return out;
}

void AppendJsonString(std::string& out, std::string_view logText) {
  out += '"';
  for (const char c : LogTextToUtf8(logText)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\u{:04x}", byte);
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace vhr::cli
