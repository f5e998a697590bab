// A limit on the size of any file this process writes, for as long as the
// object lives: the way to fill the "disk" part way through a file. Going
// over it makes the write fail with "File too large" rather than raise
// SIGXFSZ, which is ignored meanwhile. Put back on destruction, so a test
// that stops early leaves no limit to the tests after it.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vhr::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*oldHandler_)(int);
};

}  // namespace vhr::test
