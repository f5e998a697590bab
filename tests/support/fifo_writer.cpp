#include "support/fifo_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace vhr::test {
namespace {

constexpr std::chrono::milliseconds kPoll{5};

void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the reader went away
    done += static_cast<size_t>(n);
  }
}

}  // namespace

FifoWriter::FifoWriter(std::string path, std::string bytes, std::chrono::milliseconds delay)
    : path_(std::move(path)), bytes_(std::move(bytes)), delay_(delay) {
  // A reader that leaves early must not end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  if (mkfifo(path_.c_str(), 0600) != 0 && errno != EEXIST) {
    throw std::runtime_error("cannot make FIFO " + path_);
  }
  thread_ = std::thread([this] { Serve(); });
}

FifoWriter::~FifoWriter() {
  Stop();
}

bool FifoWriter::FoundAReader() {
  Stop();
  return served_;
}

void FifoWriter::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void FifoWriter::Serve() {
  const auto start = std::chrono::steady_clock::now();
  while (!stop_ && std::chrono::steady_clock::now() - start < delay_) {
    std::this_thread::sleep_for(kPoll);
  }
  while (!stop_) {
    // Without a reader this fails at once (ENXIO) instead of waiting.
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      std::this_thread::sleep_for(kPoll);
      continue;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    WriteAll(fd, bytes_);
    close(fd);
    served_ = true;
    // A log is written once; nothing (a rescue) is given to every reader
    // that comes, however often it opens the FIFO again.
    if (!bytes_.empty()) return;
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace vhr::test
