#include "logimport/file_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vhr {

FileByteSource::FileByteSource(const std::string& path) {
  errno = 0;
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) {
    error_ = std::strerror(errno != 0 ? errno : ENOENT);
    return;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  size_ = ec ? 0 : static_cast<uint64_t>(size);
}

size_t FileByteSource::Read(char* buffer, size_t size) {
  if (!file_ || Failed()) return 0;
  errno = 0;
  const size_t n = std::fread(buffer, 1, size, file_.get());
  // A directory opens on some systems and only fails here.
  if (n == 0 && std::ferror(file_.get())) error_ = std::strerror(errno != 0 ? errno : EIO);
  return n;
}

}  // namespace vhr
