// Opening a file to read it, without ever hanging on something that is not
// one: a FIFO without a writer blocks in open(), and a device may never end.
// Paths are bytes, handed to the system as they are.
#pragma once

#include <cstdint>
#include <string>

namespace vhr {

enum class FileKinds {
  kRegularOnly,    // regular files, directly or through symbolic links
  kRegularOrPipe,  // also FIFOs and pipes (a shell's <(command)), waiting for their writer
};

// An open file descriptor, closed with the object unless released.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  int Release();

 private:
  int fd_ = -1;
};

struct ReadableFile {
  FileDescriptor fd;  // open for reading when error is empty
  std::string error;  // the reason it cannot be read, for the user
  uint64_t size = 0;  // of a regular file; 0 for a pipe, whose size is unknown
};

// Opens path for reading if it is of the kinds given; anything else is
// refused without being opened, with a reason that says "not a regular
// file". A FIFO that is allowed is opened so that open() waits for its writer.
ReadableFile OpenReadableFile(const std::string& path, FileKinds kinds);

}  // namespace vhr
