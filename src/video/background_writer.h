// Writes frames on threads of their own while the caller draws the next
// ones. Write copies the frame into a short queue and returns at once
// unless the queue is full. With one wrapped writer, that writer sees every
// frame in order on its thread (a clip). With n writers, each has a thread
// and frame number i goes to writer i mod n: frames that are files of their
// own (PNGs) are written n at a time. A failure on any thread is thrown to
// the caller by the next Write or by Finish.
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
  // Frames waiting per writer at most; each holds a copy of a frame.
  static constexpr size_t kQueueLength = 2;

  explicit BackgroundWriter(std::unique_ptr<FrameWriter> writer);
  explicit BackgroundWriter(std::vector<std::unique_ptr<FrameWriter>> writers);
  // Without Finish: the frames still queued are dropped and the wrapped
  // writer is destroyed unfinished, so it leaves no half-written file.
  ~BackgroundWriter() override;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Write(const FrameView& frame) override;
  // Waits for the queued frames, then finishes the wrapped writers.
  void Finish() override;

  // Frames the wrapped writers have written so far.
  int64_t Written() const;

 private:
  struct Frame {
    int64_t number = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
  };

  // One wrapped writer, the frames waiting for it and its thread.
  struct Lane {
    std::unique_ptr<FrameWriter> writer;
    std::deque<Frame> queue;
    std::thread thread;
  };

  void Run(Lane& lane);
  bool Done(const Lane& lane) const;
  void Stop();
  void ThrowIfFailed();
  bool AllWritten() const;
  Frame TakeBuffer();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Lane> lanes_;
  std::vector<Frame> spare_;  // buffers of written frames, for reuse
  std::exception_ptr failure_;
  int64_t failedFrame_ = 0;
  bool closing_ = false;
  int64_t next_ = 0;  // the number of the next frame written
  int64_t written_ = 0;
};

}  // namespace vhr::video
