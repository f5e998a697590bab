// A log file read in blocks. The file is closed when the source goes away,
// whichever way the load ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "logimport/line_reader.h"
#include "platform/readable_file.h"

namespace vhr {

class FileByteSource : public ByteSource {
 public:
  // Only the kinds of file given are opened; the viewer reads regular files
  // alone, so that a FIFO or a device never hangs it.
  explicit FileByteSource(const std::string& path, FileKinds kinds = FileKinds::kRegularOnly);

  // Set when opening or a read failed; the system's reason.
  bool Failed() const { return !error_.empty(); }
  std::string Error() const override { return error_; }
  // 0 for a pipe.
  uint64_t Size() const { return size_; }

  size_t Read(char* buffer, size_t size) override;

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::string error_;
  uint64_t size_ = 0;
};

}  // namespace vhr
