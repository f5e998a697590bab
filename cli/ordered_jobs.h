// Work on many inputs in parallel, results handed on in input order: output
// that never depends on which input finishes first, written as soon as an
// input and all before it are done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vhr::cli {

// The number of cores, at least 1.
inline int DefaultJobCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

// Runs work(i) for every i below count on `jobs` threads, and deliver(i,
// result) on the calling thread in increasing i, each result freed once it
// is delivered. A thread takes a new input only while fewer than `ahead`
// (at least 1) inputs are taken and not yet delivered, so memory holds what
// the running jobs hold and a bounded number of finished results. An
// exception from work or deliver stops the run and is rethrown here once
// every thread has ended.
template <typename Result>
void RunInOrder(size_t count, int jobs, size_t ahead, const std::function<Result(size_t)>& work,
                const std::function<void(size_t, Result&)>& deliver) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
  };
  std::vector<Slot> results(count);
  std::mutex mutex;
  std::condition_variable changed;
  size_t nextToTake = 0;
  size_t nextToDeliver = 0;
  bool stopped = false;

  const auto runJobs = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stopped || nextToTake - nextToDeliver < ahead; });
      if (stopped || nextToTake == count) return;
      const size_t i = nextToTake++;
      lock.unlock();
      Slot done;
      try {
        done.result.emplace(work(i));
      } catch (...) {
        done.error = std::current_exception();
      }
      lock.lock();
      results[i] = std::move(done);
      changed.notify_all();
    }
  };

  std::exception_ptr failure;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < jobs && static_cast<size_t>(t) < count; ++t) threads.emplace_back(runJobs);
    try {
      for (size_t i = 0; i < count; ++i) {
        Slot slot;
        {
          std::unique_lock lock(mutex);
          changed.wait(lock, [&] { return results[i].result || results[i].error; });
          slot = std::exchange(results[i], Slot{});
        }
        if (slot.error) std::rethrow_exception(slot.error);
        deliver(i, *slot.result);
        const std::lock_guard lock(mutex);
        ++nextToDeliver;
        changed.notify_all();
      }
    } catch (...) {
      failure = std::current_exception();
      const std::lock_guard lock(mutex);
      stopped = true;
      changed.notify_all();
    }
  }  // the threads end here
  if (failure) std::rethrow_exception(failure);
}

}  // namespace vhr::cli
