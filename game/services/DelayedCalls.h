#pragma once
// Calls due after a delay on a clock the owner names (the ad layer uses unscaled frame time, so its
// waits go on while the game is paused). RunDue runs the calls that are due, in due order and ties
// in the order they were scheduled; a call scheduled while others run waits for the next RunDue.

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class DelayedCalls final {
 public:
  explicit DelayedCalls(std::function<double()> clock) : _clock(std::move(clock)) {}

  void After(double seconds, std::function<void()> call);
  void RunDue();
  void Clear() { _entries.clear(); }
  size_t pending() const { return _entries.size(); }

 private:
  // Frame times are summed in single precision; a due time this close counts as reached.
  static constexpr double DUE_TOLERANCE = 1e-4;

  struct Entry {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> call;
  };
  std::function<double()> _clock;
  std::vector<Entry> _entries;
  uint64_t _nextOrder = 0;
};

}  // namespace game
