#include "video/background_writer.h"

#include <algorithm>
#include <utility>

namespace vhr::video {
namespace {

std::vector<std::unique_ptr<FrameWriter>> One(std::unique_ptr<FrameWriter> writer) {
  std::vector<std::unique_ptr<FrameWriter>> writers;
  writers.push_back(std::move(writer));
  return writers;
}

}  // namespace

BackgroundWriter::BackgroundWriter(std::unique_ptr<FrameWriter> writer)
    : BackgroundWriter(One(std::move(writer))) {}

// The lanes are all in place before any thread starts, so none moves
// under a running thread.
BackgroundWriter::BackgroundWriter(std::vector<std::unique_ptr<FrameWriter>> writers)
    : lanes_(writers.size()) {
  for (size_t i = 0; i < writers.size(); ++i) lanes_[i].writer = std::move(writers[i]);
  for (Lane& lane : lanes_) lane.thread = std::thread([this, &lane] { Run(lane); });
}

BackgroundWriter::~BackgroundWriter() {
  Stop();
}

void BackgroundWriter::Stop() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  for (Lane& lane : lanes_) {
    if (lane.thread.joinable()) lane.thread.join();
  }
}

BackgroundWriter::Frame BackgroundWriter::TakeBuffer() {
  const std::lock_guard lock(mutex_);
  if (spare_.empty()) return {};
  Frame frame = std::move(spare_.back());
  spare_.pop_back();
  return frame;
}

void BackgroundWriter::Write(const FrameView& view) {
  ThrowIfFailed();
  // Copied outside the lock: the threads write on meanwhile.
  Frame frame = TakeBuffer();
  frame.width = view.width;
  frame.height = view.height;
  frame.pixels.resize(static_cast<size_t>(view.width) * static_cast<size_t>(view.height));
  for (int y = 0; y < view.height; ++y) {
    std::copy_n(view.Row(y), view.width, frame.pixels.data() + static_cast<size_t>(y) * view.width);
  }
  frame.number = next_;
  std::unique_lock lock(mutex_);
  Lane& lane = lanes_[static_cast<size_t>(next_ % static_cast<int64_t>(lanes_.size()))];
  changed_.wait(lock, [&] { return lane.queue.size() < kQueueLength || failure_; });
  if (!failure_) {
    lane.queue.push_back(std::move(frame));
    ++next_;
  }
  lock.unlock();
  changed_.notify_all();
  ThrowIfFailed();
}

bool BackgroundWriter::AllWritten() const {
  return std::all_of(lanes_.begin(), lanes_.end(),
                     [](const Lane& lane) { return lane.queue.empty(); });
}

void BackgroundWriter::Finish() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return AllWritten() || failure_; });
  }
  ThrowIfFailed();
  Stop();
  for (Lane& lane : lanes_) lane.writer->Finish();
}

// Every frame before the failed one is tried first, so that the failure
// told is that of the first frame that fails, however the threads ran.
void BackgroundWriter::ThrowIfFailed() {
  {
    const std::lock_guard lock(mutex_);
    if (!failure_) return;
  }
  for (Lane& lane : lanes_) {
    if (lane.thread.joinable()) lane.thread.join();
  }
  const std::lock_guard lock(mutex_);
  std::rethrow_exception(failure_);
}

int64_t BackgroundWriter::Written() const {
  const std::lock_guard lock(mutex_);
  return written_;
}

// Whether a lane's thread has nothing more to do: told to close with no
// failure (a cancel drops the frames queued), or with a failure, no frame
// before the failed one left to try.
bool BackgroundWriter::Done(const Lane& lane) const {
  if (failure_) return lane.queue.empty() || lane.queue.front().number > failedFrame_;
  return closing_;
}

// The frame stays at the queue's head while it is written, so a lane never
// holds more than kQueueLength frames and Finish waits for it.
void BackgroundWriter::Run(Lane& lane) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return !lane.queue.empty() || closing_ || failure_; });
    if (Done(lane)) return;
    const Frame& frame = lane.queue.front();
    lock.unlock();
    std::exception_ptr failure;
    try {
      lane.writer->Write(FrameView{frame.pixels.data(), frame.width, frame.height, frame.width});
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && (!failure_ || frame.number < failedFrame_)) {
      failure_ = failure;
      failedFrame_ = frame.number;
    }
    if (!failure) ++written_;
    spare_.push_back(std::move(lane.queue.front()));
    lane.queue.pop_front();
    changed_.notify_all();
  }
}

}  // namespace vhr::video
