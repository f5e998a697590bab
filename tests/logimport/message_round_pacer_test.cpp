#include "logimport/message_round_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vhr::test {
namespace {

// The calls, counted from 1, that reach the sink for a load whose calls
// come at these byte offsets.
std::vector<int> RoundsAt(const std::vector<uint64_t>& offsets) {
  MessageRoundPacer pacer;
  std::vector<int> rounds;
  for (size_t i = 0; i < offsets.size(); ++i) {
    if (pacer.Due(offsets[i])) rounds.push_back(static_cast<int>(i + 1));
  }
  return rounds;
}

std::vector<uint64_t> Offsets(int calls, uint64_t step) {
  std::vector<uint64_t> offsets;
  for (int i = 1; i <= calls; ++i) offsets.push_back(static_cast<uint64_t>(i) * step);
  return offsets;
}

TEST(MessageRoundPacer, AsksOnceInSoManyCallsOrSoManyBytes) {
  constexpr int kCalls = MessageRoundPacer::kCallsPerRound;
  constexpr uint64_t kBytes = MessageRoundPacer::kBytesPerRound;
  struct Case {
    const char* load;
    std::vector<uint64_t> offsets;
    std::vector<int> rounds;
  };
  const Case cases[] = {
      {"short lines", Offsets(3 * kCalls, 8), {kCalls, 2 * kCalls, 3 * kCalls}},
      {"a block of NULs per call", Offsets(3, uint64_t{1} << 20), {1, 2, 3}},
      {"lines just short of the bytes", Offsets(4, kBytes - 1), {2, 4}},
      {"no bytes move", std::vector<uint64_t>(kCalls - 1, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    EXPECT_EQ(RoundsAt(c.offsets), c.rounds);
  }
}

}  // namespace
}  // namespace vhr::test
