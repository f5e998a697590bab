// Memory for large pictures and long lists, in blocks the system can back
// with large pages where it offers them. Memory written for the first time
// costs a page fault per page and the clearing of the page; with large
// pages a 10 MB picture takes five faults instead of 2500, which on some
// machines is most of the time that loading a map or a long log takes.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace vhr {

// The size and alignment of one large page.
constexpr size_t kLargePageBytes = size_t{2} << 20;

// At least bytes of uninitialised memory, aligned to a large page, for
// FreeLargePages; throws std::bad_alloc.
void* AllocateLargePages(size_t bytes);
void FreeLargePages(void* memory) noexcept;

// For a std::unique_ptr that owns memory from AllocateLargePages.
struct LargePagesDeleter {
  void operator()(void* memory) const noexcept { FreeLargePages(memory); }
};

// For the long vectors that a load fills once: blocks of a megabyte or
// more come from large pages (at most one large page is left unused at the
// end of each), smaller ones as usual.
template <typename T>
struct LargePageAllocator {
  using value_type = T;
  static constexpr size_t kLargeFrom = size_t{1} << 20;

  LargePageAllocator() = default;
  // Implicit, as the containers rebind it to their own node types.
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>& /*other*/) noexcept {}

  T* allocate(size_t n) {
    if (n > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    if (n * sizeof(T) >= kLargeFrom) return static_cast<T*>(AllocateLargePages(n * sizeof(T)));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n * sizeof(T) >= kLargeFrom) {
      FreeLargePages(p);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

}  // namespace vhr
