// Makes chunks of memory ready on a thread of its own, ahead of a list that
// is being filled. A fresh chunk costs page faults and the clearing of its
// memory the first time it is written, about a quarter of the time a long
// log takes to load in a fresh process; touched here, on the other core,
// its pages are in place when the list asks for it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace vhr {

// When the thread starts: when a second chunk is asked for, so that a list
// that needs one chunk, as most short logs do, costs no thread; or at once,
// for a list known to grow long, so that its first chunks are not made on
// the list's own thread either.
enum class PrefetchStart { kOnSecondChunk, kAtOnce };

class ChunkPrefetcher {
 public:
  // Keeps up to ahead chunks ready.
  explicit ChunkPrefetcher(PrefetchStart start = PrefetchStart::kOnSecondChunk, size_t ahead = 2);
  // Waits for the chunk being touched, if any, and frees the ones not taken.
  ~ChunkPrefetcher();
  ChunkPrefetcher(const ChunkPrefetcher&) = delete;
  ChunkPrefetcher& operator=(const ChunkPrefetcher&) = delete;

  // A chunk as AllocateChunk gives it, for FreeChunk to free: one the thread
  // made, or is making, else one made here.
  void* Take();

 private:
  void StartThread();
  void Run();
  bool Keep(void* chunk);

  const size_t ahead_;
  size_t taken_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;  // a chunk was taken or made, or the end is asked
  std::deque<void*> ready_;
  bool making_ = false;  // the thread is making a chunk
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace vhr
