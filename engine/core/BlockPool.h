#pragma once
// Recycled memory blocks for objects that come and go every frame (tweens, coroutine frames, their
// small lists). A released block goes on a free list of its size class and the next request of
// that class takes it back, so once a steady state has been reached nothing reaches the heap. A
// class with no free block takes a slab of a few from the heap at once.
// Blocks above MAX_POOLED_SIZE go straight to the heap. The pool only grows: a block once made is
// kept for reuse until the process ends. Safe to use from several threads.
//
//   void* p = BlockPool::Allocate(200);   // a 224-byte class block
//   BlockPool::Release(p, 200);           // the same size it was asked with
//   std::vector<Key, PoolAllocator<Key>> keys;

#include <cstddef>
#include <new>

namespace engine {

class BlockPool final {
 public:
  BlockPool() = delete;

  static constexpr size_t GRANULE = 32;
  static constexpr size_t MAX_POOLED_SIZE = 4096;

  static void* Allocate(size_t size);
  // `size` is the size given to Allocate.
  static void Release(void* block, size_t size) noexcept;
  // Tops up every size class up to `upToSize` bytes to at least `blocks` free blocks, so that the
  // objects a scene starts as it plays (tweens, coroutine frames, key lists) find room made at load.
  static void Warm(size_t upToSize, size_t blocks);

  struct Stats {
    size_t made = 0;    // blocks taken from the heap, ever
    size_t free = 0;    // blocks waiting on the free lists
    size_t reused = 0;  // requests served from a free list, ever
  };
  static Stats stats();
  // The blocks of the size class that serves `size`.
  static Stats stats(size_t size);
};

// A standard allocator over the pool, for containers and std::allocate_shared.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

  // NOLINTBEGIN(bugprone-sizeof-expression): T may well be a pointer type
  T* allocate(size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
  // NOLINTEND(bugprone-sizeof-expression)

  template <class U>
  bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

}  // namespace engine
