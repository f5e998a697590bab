// How far a run of frames has got, on one line of a terminal that each
// frame rewrites; the line is gone when the run ends, so what the tool
// says afterwards starts on a clean line. Nothing is shown when the error
// stream is not a terminal (a file, a pipe, a test's buffer).
#pragma once

#include <cstdint>
#include <iosfwd>

namespace vhr::cli {

class FrameProgress {
 public:
  FrameProgress(std::ostream& err, bool shown, int64_t frames);
  ~FrameProgress();
  FrameProgress(const FrameProgress&) = delete;
  FrameProgress& operator=(const FrameProgress&) = delete;

  void Done(int64_t frames);

 private:
  std::ostream& err_;
  bool shown_;
  int64_t frames_;
};

// Whether err is the process's standard error and that is a terminal.
bool IsTerminal(const std::ostream& err);

}  // namespace vhr::cli
