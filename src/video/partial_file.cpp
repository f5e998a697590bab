/*
 * Creates an empty, uniquely named file beside the target for others to write through
 * TemporaryPath, then renames it onto the target in Commit; the destructor unlinks it otherwise. A
 * name joins the process id, a process-wide counter and the attempt number, and creation with
 * O_EXCL retries only while the name already exists.
 */
#include "video/partial_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "video/frame_writer.h"

namespace vhr::video {
namespace {

// Only name collisions (EEXIST) use up attempts; any other open failure stops the loop at once.
constexpr int kAttempts = 100;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The trailing slash is kept, so for process 123 the first try on "a/b.png" is
  // "a/.b.png.123-0-0.part", and a bare "b.png" gives a name in the current folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden, and named after the target, so that a file left by a crash shows
// what it was meant to become.
std::string TemporaryName(const std::string& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  return FolderOf(target) + "." + NameOf(target) + "." + std::to_string(getpid()) + "-" +
         std::to_string(counter++) + "-" + std::to_string(attempt) + ".part";
}

void RefuseAnythingButARegularFile(const std::string& target) {
  struct stat info {};
  // A target that does not exist yet passes, since stat fails; only an existing non-regular one is
  // refused.
  if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw WriteError(target, "not a regular file");
  }
}

}  // namespace

PartialFile::PartialFile(std::string target) : target_(std::move(target)) {
  RefuseAnythingButARegularFile(target_);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = TemporaryName(target_, attempt);
    // The mode before the umask, as for any new file.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      temporary_ = name;
      return;
    }
    if (errno != EEXIST) break;
  }
  // After all attempts collide, errno still holds EEXIST, and that becomes the reason.
  throw WriteError(target_, std::strerror(errno));
}

PartialFile::~PartialFile() {
  if (!committed_) unlink(temporary_.c_str());
}

void PartialFile::Commit() {
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw WriteError(target_, std::strerror(errno));
  }
  committed_ = true;
}

}  // namespace vhr::video
