#include "platform/large_pages.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vhr {

void* AllocateLargePages(size_t bytes) {
  // Whole pages, one at least; a size so large that rounding it wraps fails.
  const size_t pages = std::max<size_t>((bytes + kLargePageBytes - 1) / kLargePageBytes, 1);
  const size_t rounded = pages * kLargePageBytes;
  if (rounded < bytes) throw std::bad_alloc();
  void* memory = std::aligned_alloc(kLargePageBytes, rounded);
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
