#include "engine/core/BlockPool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace engine {
namespace {

constexpr size_t CLASS_COUNT = BlockPool::MAX_POOLED_SIZE / BlockPool::GRANULE;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* head = nullptr;
  size_t made = 0;
  size_t free = 0;
  size_t reused = 0;
};

struct PoolState {
  std::mutex mutex;
  std::array<SizeClass, CLASS_COUNT> classes{};
};

// Never destroyed, so blocks released while statics are torn down still have a home.
PoolState& State() {
  static auto* state = new PoolState();
  return *state;
}

size_t ClassIndex(size_t size) { return size == 0 ? 0 : (size - 1) / BlockPool::GRANULE; }
size_t ClassSize(size_t index) { return (index + 1) * BlockPool::GRANULE; }

// A class that runs dry takes a slab of several blocks from the heap at once, the rest going on its
// free list, so that a count of live objects rising to a new high reaches the heap seldom.
constexpr size_t SLAB_BYTES = 2048;
constexpr size_t MAX_SLAB_BLOCKS = 16;
size_t SlabBlocks(size_t classSize) { return std::clamp<size_t>(SLAB_BYTES / classSize, 1, MAX_SLAB_BLOCKS); }

// Counts the `count` blocks of a new slab as made and puts those from `first` on the free list,
// lowest address on top; blocks before `first` are the caller's.
void Shelve(SizeClass& c, std::byte* slab, size_t blockSize, size_t first, size_t count) {
  c.made += count;
  for (size_t k = count; k-- > first;) {
    c.head = ::new (slab + k * blockSize) FreeBlock{c.head};
    ++c.free;
  }
}

}  // namespace

void BlockPool::Warm(size_t upToSize, size_t blocks) {
  const size_t last = ClassIndex(std::min(upToSize, MAX_POOLED_SIZE));
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  for (size_t index = 0; index <= last; ++index) {
    SizeClass& c = state.classes[index];
    if (c.free >= blocks) continue;
    const size_t blockSize = ClassSize(index);
    const size_t count = blocks - c.free;
    Shelve(c, static_cast<std::byte*>(::operator new(blockSize* count)), blockSize, 0, count);
  }
}

void* BlockPool::Allocate(size_t size) {
  if (size > MAX_POOLED_SIZE) return ::operator new(size);
  const size_t index = ClassIndex(size);
  PoolState& state = State();
  {
    std::lock_guard lock(state.mutex);
    SizeClass& c = state.classes[index];
    if (c.head != nullptr) {
      FreeBlock* block = c.head;
      c.head = block->next;
      --c.free;
      ++c.reused;
      return block;
    }
  }
  const size_t blockSize = ClassSize(index);
  const size_t count = SlabBlocks(blockSize);
  auto* slab = static_cast<std::byte*>(::operator new(blockSize* count));
  std::lock_guard lock(state.mutex);
  Shelve(state.classes[index], slab, blockSize, 1, count);
  return slab;
}

void BlockPool::Release(void* block, size_t size) noexcept {
  if (block == nullptr) return;
  if (size > MAX_POOLED_SIZE) {
    ::operator delete(block);
    return;
  }
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  SizeClass& c = state.classes[ClassIndex(size)];
  c.head = ::new (block) FreeBlock{c.head};
  ++c.free;
}

BlockPool::Stats BlockPool::stats() {
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  Stats total;
  for (const SizeClass& c : state.classes) {
    total.made += c.made;
    total.free += c.free;
    total.reused += c.reused;
  }
  return total;
}

BlockPool::Stats BlockPool::stats(size_t size) {
  if (size > MAX_POOLED_SIZE) return {};
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  const SizeClass& c = state.classes[ClassIndex(size)];
  return {c.made, c.free, c.reused};
}

}  // namespace engine
