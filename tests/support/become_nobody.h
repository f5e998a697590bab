// Root reads any file whatever its permissions, and is not held to limits on
// processes: as root, as CI runs the tests, a test of what a user may not do
// would test nothing. Such a test runs its checks in a child process
// (EXPECT_EXIT) that first leaves root.
#pragma once

#include <grp.h>
#include <unistd.h>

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

}  // namespace vhr::test
