/*
 * Stores callbacks with their due times; RunDue moves the reached ones out, then calls them.
 */
#include "game/services/DelayedCalls.h"

#include <algorithm>

namespace game {

void DelayedCalls::After(double seconds, std::function<void()> call) {
  // A negative delay counts as zero.
  _entries.push_back(Entry{_clock() + std::max(0.0, seconds), _nextOrder++, std::move(call)});
}

void DelayedCalls::RunDue() {
  double now = _clock();
  auto firstLater = std::stable_partition(_entries.begin(), _entries.end(),
                                          [now](const Entry& e) { return e.due <= now + DUE_TOLERANCE; });
  std::vector<Entry> due(std::make_move_iterator(_entries.begin()), std::make_move_iterator(firstLater));
  // Removed before running, so a call that uses After or Clear cannot disturb the loop below.
  _entries.erase(_entries.begin(), firstLater);
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& e : due) {
    if (e.call) e.call();
  }
}

}  // namespace game
