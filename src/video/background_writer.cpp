#include "video/background_writer.h"

#include <algorithm>
#include <utility>

namespace vhr::video {

BackgroundWriter::BackgroundWriter(std::unique_ptr<FrameWriter> writer)
    : writer_(std::move(writer)), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  Stop();
}

void BackgroundWriter::Stop() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

BackgroundWriter::Frame BackgroundWriter::TakeBuffer() {
  const std::lock_guard lock(mutex_);
  if (spare_.empty()) return {};
  Frame frame = std::move(spare_.back());
  spare_.pop_back();
  return frame;
}

void BackgroundWriter::Write(const FrameView& view) {
  RethrowFailure();
  // Copied outside the lock: the thread writes on meanwhile.
  Frame frame = TakeBuffer();
  frame.width = view.width;
  frame.height = view.height;
  frame.pixels.resize(static_cast<size_t>(view.width) * static_cast<size_t>(view.height));
  for (int y = 0; y < view.height; ++y) {
    std::copy_n(view.Row(y), view.width, frame.pixels.data() + static_cast<size_t>(y) * view.width);
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.size() < kQueueLength || failure_; });
  if (failure_) std::rethrow_exception(failure_);
  queue_.push_back(std::move(frame));
  lock.unlock();
  changed_.notify_all();
}

void BackgroundWriter::Finish() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() || failure_; });
  }
  Stop();
  RethrowFailure();
  writer_->Finish();
}

int64_t BackgroundWriter::Written() const {
  const std::lock_guard lock(mutex_);
  return written_;
}

void BackgroundWriter::RethrowFailure() {
  const std::lock_guard lock(mutex_);
  if (failure_) std::rethrow_exception(failure_);
}

// The frame stays at the queue's head while it is written, so the queue
// never holds more than kQueueLength frames and Finish waits for it.
void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !queue_.empty() || closing_; });
    if (closing_) return;
    const Frame& frame = queue_.front();
    lock.unlock();
    std::exception_ptr failure;
    try {
      writer_->Write(FrameView{frame.pixels.data(), frame.width, frame.height, frame.width});
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) {
      failure_ = failure;
      changed_.notify_all();
      return;
    }
    ++written_;
    spare_.push_back(std::move(queue_.front()));
    queue_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace vhr::video
