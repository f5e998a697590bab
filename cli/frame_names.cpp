#include "cli/frame_names.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "video/clip_file.h"

namespace vhr::cli {
namespace {

// The longest a frame number can be written without a width: a sign and
// the ten digits of the largest int.
constexpr uint64_t kWidestNumber = 11;

struct PatternShape {
  int conversions = 0;
  bool malformed = false;
  uint64_t literalBytes = 0;
  uint64_t width = 0;  // of the last conversion; saturates far beyond any path
};

// Reads a conversion's flags, width and type from pattern[i], just after
// its '%'; returns the index past it.
size_t ReadConversion(std::string_view pattern, size_t i, PatternShape& shape) {
  constexpr std::string_view kFlags = "-+ 0#";
  constexpr uint64_t kSaturated = uint64_t{1} << 40;
  while (i < pattern.size() && kFlags.find(pattern[i]) != std::string_view::npos) ++i;
  shape.width = 0;
  for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i) {
    shape.width = std::min(kSaturated, shape.width * 10 + static_cast<uint64_t>(pattern[i] - '0'));
  }
  if (i == pattern.size() || std::string_view("diu").find(pattern[i]) == std::string_view::npos) {
    shape.malformed = true;
    return pattern.size();
  }
  ++shape.conversions;
  return i + 1;
}

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] != '%') {
      ++shape.literalBytes;
      ++i;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      ++shape.literalBytes;
      i += 2;
    } else {
      i = ReadConversion(pattern, i + 1, shape);
    }
  }
  return shape;
}

}  // namespace

std::string FramePatternProblem(std::string_view pattern) {
  const PatternShape shape = ShapeOf(pattern);
  if (shape.malformed || shape.conversions != 1) {
    return "with --until, -o must hold one integer conversion such as %05d, or name a clip (" +
           video::ClipExtensions() + ")";
  }
  if (shape.literalBytes + std::max(shape.width, kWidestNumber) >= PATH_MAX) {
    return fmt::format("the frame names would be longer than the system's path limit of {} bytes",
                       PATH_MAX);
  }
  return {};
}

std::string FrameName(const std::string& pattern, int frame) {
  return fmt::sprintf(pattern, frame);
}

}  // namespace vhr::cli
