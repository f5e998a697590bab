#include "logimport/message_round_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vhr::test {
namespace {

struct Call {
  bool blockRead;   // else a line
  uint64_t offset;  // bytes read by then; a round is told it
};

// The calls, counted from 1, that reach the sink, as a load makes them.
std::vector<int> RoundsAt(const std::vector<Call>& calls) {
  MessageRoundPacer pacer;
  std::vector<int> rounds;
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    const bool due = call.blockRead ? pacer.DueAtBlockRead(call.offset) : pacer.DueAtLine();
    if (!due) continue;
    pacer.RoundAt(call.offset);
    rounds.push_back(static_cast<int>(i + 1));
  }
  return rounds;
}

// count calls of one kind, the first at first and each step bytes further.
std::vector<Call> Calls(bool blockRead, int count, uint64_t first, uint64_t step) {
  std::vector<Call> calls;
  for (int i = 0; i < count; ++i)
    calls.push_back({blockRead, first + static_cast<uint64_t>(i) * step});
  return calls;
}

std::vector<Call> Joined(std::vector<Call> a, const std::vector<Call>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MessageRoundPacer, AsksOnceInSoManyCallsOrAtABlockReadSoManyBytesOn) {
  constexpr int kCalls = MessageRoundPacer::kCallsPerRound;
  constexpr uint64_t kBytes = MessageRoundPacer::kBytesPerRound;
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  constexpr bool kLine = false;
  constexpr bool kBlockRead = true;
  struct Case {
    const char* load;
    std::vector<Call> calls;
    std::vector<int> rounds;
  };
  const Case cases[] = {
      {"short lines", Calls(kLine, 3 * kCalls, 8, 8), {kCalls, 2 * kCalls, 3 * kCalls}},
      {"a block of NULs per read", Calls(kBlockRead, 3, kMiB, kMiB), {1, 2, 3}},
      {"block reads just short of the bytes", Calls(kBlockRead, 4, kBytes - 1, kBytes - 1), {2, 4}},
      {"no bytes move", Calls(kBlockRead, kCalls - 1, 0, 0), {}},
      // Over-long lines leave it to the block reads between them.
      {"lines never look at the bytes", Calls(kLine, kCalls - 1, kMiB, kMiB), {}},
      {"a block read after long lines",
       Joined(Calls(kLine, 3, kMiB, kMiB), Calls(kBlockRead, 1, 4 * kMiB, 0)),
       {4}},
      // A round at a line counts the bytes from where that line ended.
      {"a round at a line starts the bytes again",
       Joined(Calls(kLine, kCalls, 0, 8), Calls(kBlockRead, 2, (kCalls - 1) * 8 + kBytes - 1, 1)),
       {kCalls, kCalls + 2}},
      {"lines and block reads count together",
       Joined(Calls(kLine, kCalls - 1, 8, 8), Calls(kBlockRead, 1, kCalls * 8, 0)),
       {kCalls}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    EXPECT_EQ(RoundsAt(c.calls), c.rounds);
  }
}

}  // namespace
}  // namespace vhr::test
