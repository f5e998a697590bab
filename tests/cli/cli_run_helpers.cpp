/*
 * Runs the command-line entry point in-process against string streams and builds fixture paths.
 * Redirects file descriptor 2 into a temporary file, and makes empty scratch directories unique
 * per process. StderrCapture restores the real descriptor in Text, just once, and the destructor
 * calls Text so the descriptor comes back even if Text was never called.
 */
#include "cli/cli_run_helpers.h"

#include <unistd.h>

#include <atomic>
#include <sstream>

#include "cli/cli_app.h"

namespace vhr::cli::test_support {

CliRun RunCliWith(const std::vector<std::string>& args) {
  // storage owns every string, so the char pointers in argv stay valid through RunCli. The
  // trailing nullptr keeps argv[argc] null.
  std::vector<std::string> storage = {"vhreplay-cli"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCli(static_cast<int>(storage.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string DataFile(const std::string& name) {
  return std::string(VHR_FIXTURES_DIR) + "/" + name;
}

StderrCapture::StderrCapture() : file_(std::tmpfile()) {
  // Flushing first sends any buffered output to the old target before dup2 redirects descriptor 2.
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  dup2(fileno(file_), STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
  Text();
  std::fclose(file_);
}

std::string StderrCapture::Text() {
  if (saved_ >= 0) {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::string text;
  std::rewind(file_);
  for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
  return text;
}

ScratchDir::ScratchDir() {
  // The process id together with a shared counter keeps the names distinct across fixtures and
  // concurrent test processes. remove_all clears any leftover directory that reuses the same name.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("vhr-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vhr::cli::test_support
