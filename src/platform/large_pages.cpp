#include "platform/large_pages.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vhr {

void* AllocateLargePages(size_t bytes) {
  const size_t rounded = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  if (rounded < bytes) throw std::bad_alloc();
  void* memory = std::aligned_alloc(kLargePageBytes, rounded == 0 ? kLargePageBytes : rounded);
  if (memory == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only advice: without large pages the memory is used as it is.
  madvise(memory, rounded, MADV_HUGEPAGE);
#endif
  return memory;
}

void FreeLargePages(void* memory) noexcept {
  std::free(memory);
}

}  // namespace vhr
