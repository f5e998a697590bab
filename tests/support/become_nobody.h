// Root reads any file whatever its permissions, and is not held to limits on
// processes: as root, as CI runs the tests, a test of what a user may not do
// would test nothing. Such a test runs its checks in a child process
// (EXPECT_EXIT) that first leaves root.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace vhr::test {

// Debian's user and group "nobody".
inline constexpr uid_t kNobody = 65534;

// Turns a process that runs as root into one of user nobody, for good; a
// process of any other user stays as it is. True when the process is then
// not root.
inline bool BecomeNobodyIfRoot() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Leaves this process unable to start a thread, as a limit on processes
// does. Root is not held to the limit, so the process first becomes nobody.
// True when a thread then fails to start.
inline bool NoFurtherThreads() {
  const rlimit none{0, 0};
  if (setrlimit(RLIMIT_NPROC, &none) != 0 || !BecomeNobodyIfRoot()) return false;
  try {
    std::thread([] {}).join();
    return false;
  } catch (const std::system_error&) {
    return true;
  }
}

}  // namespace vhr::test
