// The names of numbered frames: a printf pattern with one integer
// conversion, checked before any frame is drawn.
#pragma once

#include <string>
#include <string_view>

namespace vhr::cli {

// Why pattern cannot name numbered frames, or an empty string: it must hold
// exactly one integer conversion (flags and a width allowed, any other %
// written %%), and its names must fit within the system's path limit.
std::string FramePatternProblem(std::string_view pattern);

// The name the pattern gives to frame number frame.
std::string FrameName(const std::string& pattern, int frame);

}  // namespace vhr::cli
