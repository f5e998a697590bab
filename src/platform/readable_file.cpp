#include "platform/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vhr {
namespace {

// Why a file of this type is refused, or an empty string.
std::string RefusalReason(mode_t mode, FileKinds kinds) {
  if (S_ISREG(mode)) return {};
  if (S_ISFIFO(mode) && kinds == FileKinds::kRegularOrPipe) return {};
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  return kinds == FileKinds::kRegularOnly ? "not a regular file" : "not a regular file or a pipe";
}

ReadableFile Refused(std::string reason) {
  ReadableFile file;
  file.error = std::move(reason);
  return file;
}

ReadableFile SystemFailure() {
  return Refused(std::strerror(errno));
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

int FileDescriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

ReadableFile OpenReadableFile(const std::string& path, FileKinds kinds) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return SystemFailure();
  if (std::string why = RefusalReason(info.st_mode, kinds); !why.empty()) return Refused(why);
  // Anything but an allowed FIFO is opened without blocking, in case it was
  // swapped for a FIFO or a device since the check; the type is checked
  // again on what was opened.
  const int blocking = S_ISFIFO(info.st_mode) ? 0 : O_NONBLOCK;
  ReadableFile file;
  file.fd = FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | blocking));
  if (!file.fd.IsOpen()) return SystemFailure();
  if (fstat(file.fd.Get(), &info) != 0) return SystemFailure();
  if (std::string why = RefusalReason(info.st_mode, kinds); !why.empty()) return Refused(why);
  // Reads wait for data like those of any file opened the ordinary way.
  if (blocking != 0) fcntl(file.fd.Get(), F_SETFL, fcntl(file.fd.Get(), F_GETFL) & ~O_NONBLOCK);
  file.size = S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
  return file;
}

}  // namespace vhr
