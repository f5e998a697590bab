/*
 * Opens a log file through OpenReadableFile and wraps its descriptor in a stdio stream; any
 * failure is kept as text, and from then on Read gives 0.
 */
#include "logimport/file_source.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vhr {

FileByteSource::FileByteSource(const std::string& path, FileKinds kinds) {
  ReadableFile opened = OpenReadableFile(path, kinds);
  if (!opened.error.empty()) {
    error_ = std::move(opened.error);
    return;
  }
  // Cleared so that a failure which sets no errno is not reported with a stale reason.
  errno = 0;
  file_.reset(fdopen(opened.fd.Get(), "rb"));
  if (!file_) {
    error_ = std::strerror(errno != 0 ? errno : ENOMEM);
    return;
  }
  opened.fd.Release();  // the stream closes it now
  size_ = opened.size;
}

size_t FileByteSource::Read(char* buffer, size_t size) {
  if (!file_ || Failed()) return 0;
  errno = 0;
  const size_t n = std::fread(buffer, 1, size, file_.get());
  if (n == 0 && std::ferror(file_.get())) error_ = std::strerror(errno != 0 ? errno : EIO);
  return n;
}

}  // namespace vhr
