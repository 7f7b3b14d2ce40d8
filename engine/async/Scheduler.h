#pragma once
// The timed-routine scheduler: Routines run with a handle that can be killed, and paused or resumed
// all together (the level's pause).
//
//   _countTime = engine::Scheduler::Run(this, CountTime(2.0f));
//   engine::Routine Level::CountTime(float duration) {
//     for (float t = 0; t < duration; t += engine::Time::deltaTime()) co_await
//     engine::Scheduler::NextFrame();
//   }
//
// Guarantees:
// - Run starts the routine at once, up to its first wait (also on an inactive object).
// - A scheduler routine stops when killed or when its owner is destroyed; deactivating the owner's
//   object does not stop it. A killed routine's frame is destroyed without resuming.
// - PauseAll pauses the routines that exist at that moment; routines started afterwards run.
//   ResumeAll resumes every paused one. While paused a routine's waits do not advance: paused
//   seconds do not count, and no condition is tested.

#include <type_traits>
#include <utility>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"

namespace engine {

class Component;

class Scheduler final {
 public:
  using Handle = RoutineHandle;
  Scheduler() = delete;

  static Handle Run(Component* owner, Routine routine);
  static void Kill(Handle handle);
  static void KillAll();
  static void KillAll(const Component* owner);
  static void PauseAll();
  static void ResumeAll();
  // True while the routine has neither finished nor been killed (paused ones included).
  static bool IsRunning(Handle handle);

  static Wait WaitForSeconds(float seconds) { return engine::WaitForSeconds(seconds); }
  static Wait WaitForSecondsRealtime(float seconds) { return engine::WaitForSecondsRealtime(seconds); }
  static Wait NextFrame() { return engine::NextFrame(); }
  template <class F>
  requires std::is_invocable_r_v<bool, F&>
  static Wait WaitUntil(F&& condition) { return engine::WaitUntil(std::forward<F>(condition)); }
};

}  // namespace engine
