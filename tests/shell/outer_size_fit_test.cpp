/*
 * Checks that OuterSizeFit, asked for an outer size of 939x716, turns the frame sizes seen at
 * successive shows, moves and resizes into one client size to request, at the first frame that is
 * not zero, and returns nothing for any frame before or after it.
 */
#include "shell/logic/outer_size_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vhr {
namespace {

using Fits = std::vector<std::optional<WindowSize>>;

struct FitCase {
  const char* name;
  std::vector<WindowSize> frames;  // as seen at each show, move or resize
  Fits clientSizes;                // what each asks the window to take
};

// Each client size is 939x716 less the frame: {2, 25} gives 937x691, {4, 30} gives 935x686, and
// {8, 0} gives 931x716, since one non-zero side is enough.
const FitCase kFitCases[] = {
    {"a frame known when shown", {{2, 25}, {2, 25}}, {WindowSize{937, 691}, std::nullopt}},
    {"a frame the window manager adds after the show",
     {{0, 0}, {0, 0}, {2, 25}, {2, 25}},
     {std::nullopt, std::nullopt, WindowSize{937, 691}, std::nullopt}},
    {"no window manager: no frame, nothing to fit", {{0, 0}, {0, 0}}, {std::nullopt, std::nullopt}},
    {"a frame with no title bar", {{0, 0}, {8, 0}}, {std::nullopt, WindowSize{931, 716}}},
    {"later frames, a user's resize among them, are left alone",
     {{4, 30}, {4, 30}, {10, 40}},
     {WindowSize{935, 686}, std::nullopt, std::nullopt}},
};

TEST(OuterSizeFit, FitsOnceTheFrameIsKnownAndOnlyOnce) {
  for (const FitCase& c : kFitCases) {
    OuterSizeFit fit({939, 716});
    Fits sizes;
    for (const WindowSize& frame : c.frames) sizes.push_back(fit.ClientSizeFor(frame));
    EXPECT_EQ(sizes, c.clientSizes) << c.name;
    // A vector of empty optionals of the same length stands for "never fitted", so Fitted() must
    // be true exactly when some frame got a size.
    EXPECT_EQ(fit.Fitted(), c.clientSizes != Fits(c.clientSizes.size())) << c.name;
  }
}

}  // namespace
}  // namespace vhr
