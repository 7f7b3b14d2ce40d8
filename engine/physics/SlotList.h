#pragma once
// Internal to engine/physics: the tables' slots, reused through a list of freed indices.

#include <vector>

namespace engine::detail {

// The index of a freed slot, or of a new default one appended to `slots`.
template <class Slot, class Index>
Index TakeSlot(std::vector<Slot>& slots, std::vector<Index>& free) {
  if (!free.empty()) {
    const Index index = free.back();
    free.pop_back();
    return index;
  }
  slots.emplace_back();
  return static_cast<Index>(slots.size() - 1);
}

}  // namespace engine::detail
