// Runs vhreplay-cli in-process and keeps what it wrote.
#pragma once

#include <cstdio>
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

// What the process itself writes to its standard error (file descriptor 2)
// while the object lives: libraries that bypass every stream and handler.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // Ends the capture and gives what was written.
  std::string Text();

 private:
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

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
