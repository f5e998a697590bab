// Memory for large pictures and long lists, in blocks the system can back
// with large pages where it offers them. Memory written for the first time
// costs a page fault per page and the clearing of the page; with large
// pages a 10 MB picture takes five faults instead of 2500, which on some
// machines is most of the time that loading a map or a long log takes.
#pragma once

#include <cstddef>

namespace vhr {

// The size and alignment of one large page.
constexpr size_t kLargePageBytes = size_t{2} << 20;

// At least bytes of uninitialised memory, aligned to a large page, for
// FreeLargePages; throws std::bad_alloc.
void* AllocateLargePages(size_t bytes);
void FreeLargePages(void* memory) noexcept;

}  // namespace vhr
