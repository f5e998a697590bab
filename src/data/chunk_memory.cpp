#include "data/chunk_memory.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vhr {

void* AllocateChunk() {
  void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
  if (chunk == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only advice: without large pages the block is used as it is.
  madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
#endif
  return chunk;
}

void FreeChunk(void* chunk) noexcept {
  std::free(chunk);
}

}  // namespace vhr
