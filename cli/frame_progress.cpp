/*
 * Shows a one-line frame counter on err that each Done call rewrites after a carriage return and
 * the destructor erases; when shown_ is false, nothing is written.
 */
#include "cli/frame_progress.h"

#include <unistd.h>

#include <iostream>

#include "cli/command.h"

namespace vhr::cli {

FrameProgress::FrameProgress(std::ostream& err, bool shown, int64_t frames)
    : err_(err), shown_(shown), frames_(frames) {}

FrameProgress::~FrameProgress() {
  // Back to the line's start, and the line cleared.
  if (shown_) err_ << "\r\033[K" << std::flush;
}

void FrameProgress::Done(int64_t frames) {
  if (!shown_) return;
  err_ << '\r' << kProgramName << ": frame " << frames << " of " << frames_ << std::flush;
}

bool IsTerminal(const std::ostream& err) {
  // Only the real std::cerr can pass, so any other stream reports false even if it writes to a
  // terminal.
  return &err == &std::cerr && isatty(STDERR_FILENO) == 1;
}

}  // namespace vhr::cli
