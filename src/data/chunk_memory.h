// Memory for the blocks a long list is stored in: each block is one large
// page, so storing a long log takes a few dozen page faults instead of tens
// of thousands, which cost more than reading the whole file.
#pragma once

#include <cstddef>

#include "platform/large_pages.h"

namespace vhr {

constexpr size_t kChunkBytes = kLargePageBytes;

// kChunkBytes of uninitialised memory; throws std::bad_alloc.
inline void* AllocateChunk() {
  return AllocateLargePages(kChunkBytes);
}
inline void FreeChunk(void* chunk) noexcept {
  FreeLargePages(chunk);
}

}  // namespace vhr
