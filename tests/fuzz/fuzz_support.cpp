/*
 * Backs the fuzz log file with one anonymous memfd reached through its /proc/self/fd path, so code
 * that opens logs by name reads it. Write empties the file and then writes the input from offset
 * zero, aborting on any failure.
 */
#include "fuzz/fuzz_support.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vhr::fuzz {

MemoryLogFile::MemoryLogFile() : fd_(memfd_create("vhr-fuzz-log", MFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryLogFile::~MemoryLogFile() {
  close(fd_);
}

void MemoryLogFile::Write(std::string_view bytes) {
  if (ftruncate(fd_, 0) != 0) std::abort();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
}

}  // namespace vhr::fuzz
