// The fixed text area the drawing formats its event lines and labels into:
// 400 bytes, so at most 399 characters reach the canvas.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vhr {

constexpr size_t kTextBufferSize = 400;
using TextBuffer = std::array<char, kTextBufferSize>;

// The text as "%s" would copy it into the buffer: up to its first NUL, cut
// to what the buffer holds.
inline std::string_view FitTextBuffer(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  return text.substr(0, kTextBufferSize - 1);
}

}  // namespace vhr
