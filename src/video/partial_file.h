// A file written under a temporary name beside its target and renamed to it
// once complete, so that a failed or cancelled write never leaves a
// half-written file under the target's name.
#pragma once

#include <string>

namespace vhr::video {

class PartialFile {
 public:
  // Creates the empty temporary file, readable and writable as a new file
  // under the target's name would be. Throws WriteError naming the target
  // when the folder cannot take it, or when the target is something other
  // than a regular file (a device, a FIFO), which a rename would replace.
  explicit PartialFile(std::string target);
  // Removes the temporary file unless it was committed.
  ~PartialFile();
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  const std::string& Target() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // Renames the temporary file to the target, replacing what was there.
  void Commit();

 private:
  std::string target_;
  std::string temporary_;
  bool committed_ = false;
};

}  // namespace vhr::video
