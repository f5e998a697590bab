#include "data/chunk_prefetcher.h"

#include <new>
#include <system_error>

#include "data/chunk_memory.h"

namespace vhr {
namespace {

// One write to each page faults the chunk in: as one large page where the
// system gives them, else page by page.
void TouchPages(void* chunk) {
  constexpr size_t kPageBytes = 4096;
  auto* bytes = static_cast<volatile char*>(chunk);
  for (size_t at = 0; at < kChunkBytes; at += kPageBytes) bytes[at] = 0;
}

}  // namespace

ChunkPrefetcher::ChunkPrefetcher(PrefetchStart start, size_t ahead) : ahead_(ahead) {
  if (start == PrefetchStart::kAtOnce) StartThread();
}

ChunkPrefetcher::~ChunkPrefetcher() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (void* chunk : ready_) FreeChunk(chunk);
}

void* ChunkPrefetcher::Take() {
  std::unique_lock lock(mutex_);
  if (++taken_ == 2 && !thread_.joinable()) StartThread();
  // One on its way comes sooner than one made here from nothing.
  changed_.wait(lock, [&] { return !ready_.empty() || !making_; });
  void* chunk = nullptr;
  if (!ready_.empty()) {
    chunk = ready_.front();
    ready_.pop_front();
  }
  lock.unlock();
  changed_.notify_all();
  return chunk != nullptr ? chunk : AllocateChunk();
}

// The thread only saves time: where the system makes no further thread (a
// limit on processes), the list makes its own chunks, as Take does whenever
// none is ready.
void ChunkPrefetcher::StartThread() {
  try {
    thread_ = std::thread(&ChunkPrefetcher::Run, this);
  } catch (const std::system_error&) {
    // thread_ stays without a thread; nothing is made or waited for.
  }
}

void ChunkPrefetcher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stop_ || ready_.size() < ahead_; });
    if (stop_) return;
    making_ = true;
    lock.unlock();
    void* chunk = nullptr;
    try {
      chunk = AllocateChunk();
      TouchPages(chunk);
    } catch (const std::bad_alloc&) {
      // The list makes its own chunks, and meets the shortage itself.
    }
    lock.lock();
    making_ = false;
    // Short of memory, the list makes its own chunks from here on.
    if (chunk == nullptr || !Keep(chunk)) stop_ = true;
    changed_.notify_all();
  }
}

// Queues a chunk made; with the lock held. A queue that cannot grow frees it.
bool ChunkPrefetcher::Keep(void* chunk) {
  try {
    ready_.push_back(chunk);
    return true;
  } catch (const std::bad_alloc&) {
    FreeChunk(chunk);
    return false;
  }
}

}  // namespace vhr
