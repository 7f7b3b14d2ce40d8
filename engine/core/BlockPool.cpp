#include "engine/core/BlockPool.h"

#include <array>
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

}  // namespace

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
    ++c.made;
  }
  return ::operator new(ClassSize(index));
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
