// Writes frames on a thread of its own while the caller draws the next
// ones. Write copies the frame into a short queue and returns at once
// unless the queue is full; the writer it wraps sees the frames in order
// on its thread. A failure there is thrown to the caller by the next Write
// or by Finish.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "video/frame_writer.h"

namespace vhr::video {

class BackgroundWriter final : public FrameWriter {
 public:
  // Frames waiting to be written at most; each holds a copy of a frame.
  static constexpr size_t kQueueLength = 2;

  explicit BackgroundWriter(std::unique_ptr<FrameWriter> writer);
  // Without Finish: the frames still queued are dropped and the wrapped
  // writer is destroyed unfinished, so it leaves no half-written file.
  ~BackgroundWriter() override;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Write(const FrameView& frame) override;
  // Waits for the queued frames, then finishes the wrapped writer.
  void Finish() override;

  // Frames the wrapped writer has written so far.
  int64_t Written() const;

 private:
  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
  };

  void Run();
  void Stop();
  void RethrowFailure();
  Frame TakeBuffer();

  std::unique_ptr<FrameWriter> writer_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Frame> queue_;
  std::vector<Frame> spare_;  // buffers of written frames, for reuse
  std::exception_ptr failure_;
  bool closing_ = false;
  int64_t written_ = 0;
  std::thread thread_;
};

}  // namespace vhr::video
