/*
 * Points the process's stderr descriptor at /dev/null for the guard's lifetime and puts the saved
 * descriptor back on destruction.
 */
#include "cli/foreign_output_muted.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vhr::cli {

ForeignOutputMuted::ForeignOutputMuted() {
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // On either failure saved_ stays negative, so stderr is left as it was and the destructor does
  // nothing.
  if (nowhere < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

ForeignOutputMuted::~ForeignOutputMuted() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace vhr::cli
