// Parallel work handed on in input order: the order, the bound on work taken
// ahead, and failures, made deterministic by jobs that wait for each other
// rather than by timing.
#include "cli/ordered_jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace vhr::cli {
namespace {

// Input 0 finishes only after every other input has: the results still
// arrive 0, 1, 2, ...
TEST(OrderedJobs, ResultsArriveInInputOrderWhateverFinishesFirst) {
  constexpr size_t kCount = 6;
  std::mutex mutex;
  std::condition_variable othersDone;
  size_t finished = 0;
  std::vector<size_t> finishOrder;
  std::vector<size_t> delivered;
  // Input 0 blocks until the other five finish. With a look-ahead of kCount the others can all be
  // taken while it waits, so the wait ends.
  RunInOrder<std::string>(
      kCount, 2, kCount,
      [&](size_t i) {
        std::unique_lock lock(mutex);
        // The wait uses a predicate under the same mutex, and each finishing job notifies, so
        // input 0 wakes once finished reaches 5.
        if (i == 0) othersDone.wait(lock, [&] { return finished == kCount - 1; });
        ++finished;
        finishOrder.push_back(i);
        othersDone.notify_all();
        return "result " + std::to_string(i);
      },
      [&](size_t i, std::string& result) {
        EXPECT_EQ(result, "result " + std::to_string(i));
        delivered.push_back(i);
      });
  // This confirms that input 0 really finished last, so the delivery order comes from RunInOrder
  // and not from timing.
  EXPECT_EQ(finishOrder.back(), 0u);
  EXPECT_EQ(delivered, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
}

TEST(OrderedJobs, NoMoreThanAheadInputsAreTakenBeforeTheirDelivery) {
  constexpr size_t kCount = 40;
  constexpr size_t kAhead = 3;
  std::mutex mutex;
  size_t taken = 0;
  size_t delivered = 0;
  size_t mostInFlight = 0;
  RunInOrder<int>(
      kCount, 4, kAhead,
      [&](size_t) {
        const std::lock_guard lock(mutex);
        ++taken;
        // taken - delivered counts inputs whose work has started but whose result is not yet
        // delivered; its peak must stay within kAhead.
        mostInFlight = std::max(mostInFlight, taken - delivered);
        return 0;
      },
      [&](size_t, int&) {
        const std::lock_guard lock(mutex);
        ++delivered;
      });
  EXPECT_EQ(delivered, kCount);
  EXPECT_LE(mostInFlight, kAhead);
}

TEST(OrderedJobs, AFailureIsRethrownAfterTheResultsBeforeIt) {
  std::vector<size_t> delivered;
  const auto work = [](size_t i) {
    // Input 2 throws. Inputs 0 and 1 are still delivered, then the exception leaves RunInOrder,
    // and inputs 3 and 4 are never delivered even if they were computed.
    if (i == 2) throw std::runtime_error("input 2 failed");
    return static_cast<int>(i);
  };
  EXPECT_THROW(RunInOrder<int>(5, 2, 4, work, [&](size_t i, int&) { delivered.push_back(i); }),
               std::runtime_error);
  EXPECT_EQ(delivered, (std::vector<size_t>{0, 1}));
}

TEST(OrderedJobs, NothingToDoDeliversNothing) {
  bool called = false;
  RunInOrder<int>(
      0, 2, 4, [&](size_t) { return called = true, 0; }, [&](size_t, int&) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vhr::cli
