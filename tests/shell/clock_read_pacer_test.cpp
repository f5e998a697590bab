#include "shell/logic/clock_read_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vhr::test {
namespace {

// The calls, counted from 1, at which the clock is read for a load whose
// calls come at these byte offsets.
std::vector<int> ReadsAt(const std::vector<uint64_t>& offsets) {
  ClockReadPacer pacer;
  std::vector<int> reads;
  for (size_t i = 0; i < offsets.size(); ++i) {
    if (pacer.Due(offsets[i])) reads.push_back(static_cast<int>(i + 1));
  }
  return reads;
}

std::vector<uint64_t> Offsets(int calls, uint64_t step) {
  std::vector<uint64_t> offsets;
  for (int i = 1; i <= calls; ++i) offsets.push_back(static_cast<uint64_t>(i) * step);
  return offsets;
}

TEST(ClockReadPacer, ReadsOnceInSoManyCallsOrSoManyBytes) {
  constexpr int kCalls = ClockReadPacer::kCallsPerRead;
  constexpr uint64_t kBytes = ClockReadPacer::kBytesPerRead;
  struct Case {
    const char* load;
    std::vector<uint64_t> offsets;
    std::vector<int> reads;
  };
  const Case cases[] = {
      {"short lines", Offsets(3 * kCalls, 8), {kCalls, 2 * kCalls, 3 * kCalls}},
      {"a block of NULs per call", Offsets(3, uint64_t{1} << 20), {1, 2, 3}},
      {"lines just short of the bytes", Offsets(4, kBytes - 1), {2, 4}},
      {"no bytes move", std::vector<uint64_t>(kCalls - 1, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    EXPECT_EQ(ReadsAt(c.offsets), c.reads);
  }
}

TEST(ClockReadPacer, ARestartForgetsTheLoadBefore) {
  ClockReadPacer pacer;
  for (int i = 1; i < ClockReadPacer::kCallsPerRead; ++i) ASSERT_FALSE(pacer.Due(0));
  EXPECT_TRUE(pacer.Due(ClockReadPacer::kBytesPerRead));
  EXPECT_FALSE(pacer.Due(ClockReadPacer::kBytesPerRead));
  // A new load starts again at offset 0 with no calls counted.
  pacer.Restart();
  EXPECT_FALSE(pacer.Due(8));
  EXPECT_TRUE(pacer.Due(ClockReadPacer::kBytesPerRead));
}

}  // namespace
}  // namespace vhr::test
