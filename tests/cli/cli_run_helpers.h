// Runs vhreplay-cli in-process and keeps what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vhr::cli::test_support {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// args without the program name.
CliRun RunCliWith(const std::vector<std::string>& args);

std::string DataFile(const std::string& name);

// A fresh empty directory under the system's temporary directory, removed
// with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace vhr::cli::test_support
