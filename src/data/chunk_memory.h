// Memory for the blocks a long list is stored in: each block is aligned to
// its own size, so the system can back it with one large page where it
// offers them. Storing a long log then takes a few dozen page faults instead
// of tens of thousands, which cost more than reading the whole file.
#pragma once

#include <cstddef>

namespace vhr {

constexpr size_t kChunkBytes = size_t{2} << 20;

// kChunkBytes of uninitialised memory; throws std::bad_alloc.
void* AllocateChunk();
void FreeChunk(void* chunk) noexcept;

}  // namespace vhr
