#pragma once
// The development clients keep what they were asked to do, for tests and the debug console; a game
// left running for hours must not grow that list without bound, so only the recent part is kept.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// Entries a development client keeps of its history.
constexpr size_t DEV_HISTORY_LIMIT = 1000;

// Appends `item`, first dropping the oldest quarter of `list` when it holds `limit` entries, so the
// list never exceeds `limit` and the cost of dropping is spread over many appends.
template <class T>
void AppendRecent(std::vector<T>& list, T item, size_t limit = DEV_HISTORY_LIMIT) {
  if (limit == 0) return;
  if (list.size() >= limit) {
    const size_t drop = std::max<size_t>(1, limit / 4) + (list.size() - limit);
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(drop, list.size())));
  }
  list.push_back(std::move(item));
}

}  // namespace engine
