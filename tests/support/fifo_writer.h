// The writing end of a FIFO, for tests of code that must read a FIFO, or
// must never hang on one: a thread that waits for a reader to open the FIFO,
// writes the bytes given and closes it. With no bytes it serves every reader
// that comes: code that wrongly blocks in open() on a FIFO is set free this
// way, so its test fails instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vhr::test {

class FifoWriter {
 public:
  // Makes the FIFO at path unless it is there, and starts looking for a
  // reader after the delay.
  FifoWriter(std::string path, std::string bytes,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Stops looking and waits for the thread.
  ~FifoWriter();
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

  // Whether a reader had the FIFO open and was served. Stops the thread
  // first, so it is the final answer.
  bool FoundAReader();

 private:
  void Serve();
  void Stop();

  std::string path_;
  std::string bytes_;
  std::chrono::milliseconds delay_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> served_{false};
  std::thread thread_;
};

// Long enough for code that refuses a FIFO to have done so; a reader still
// waiting in open() after it is set free.
inline constexpr std::chrono::milliseconds kRescueDelay{2000};

}  // namespace vhr::test
