#pragma once
// What an engine coroutine (Routine, scheduler routine, Task) can wait for.
//
// Timing guarantees, for every kind of coroutine:
// - A wait never ends in the frame it began: the earliest resume is the next frame's wait pass
//   (after the components' Update), except WaitForEndOfFrame, which ends at the end of the frame it
//   began in (or the next one when it began during the end-of-frame pass or between frames).
// - Scaled seconds count Time::deltaTime() of the frames after the wait began, so they stand still
//   at time scale 0; real seconds count the unscaled frame time.
// - WaitUntil/WaitWhile test their condition once per frame in the wait pass. Inside routines the
//   condition is also tested at once, so an already true condition does not wait; inside tasks the
//   first test is in the next frame's pass.

#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/async/CoFrame.h"

namespace engine {

enum class DelayType { Scaled, Realtime };

class Wait final {
 public:
  Wait(detail::WaitKind kind, float seconds, detail::WaitPredicate predicate = {})
      : _kind(kind), _seconds(seconds), _predicate(std::move(predicate)) {}

  bool await_ready() const noexcept { return false; }
  template <detail::EngineCoroutinePromise P>
  bool await_suspend(std::coroutine_handle<P> h) {
    return Suspend(h.promise());
  }
  void await_resume() const noexcept {}

 private:
  bool Suspend(detail::CoFrame& frame);

  detail::WaitKind _kind;
  float _seconds;
  detail::WaitPredicate _predicate;
};

// Resumes in the next frame.
inline Wait NextFrame() { return Wait(detail::WaitKind::NextFrame, 0); }
// Scaled game time; 0 or less waits one frame.
inline Wait WaitForSeconds(float seconds) { return Wait(detail::WaitKind::ScaledSeconds, seconds); }
// Unscaled frame time; keeps running at time scale 0.
inline Wait WaitForSecondsRealtime(float seconds) { return Wait(detail::WaitKind::RealSeconds, seconds); }

namespace detail {
// GCC 12 builds a lambda (or aggregate) temporary that appears inside a co_await operand twice and
// destroys both copies: captures that own something (a shared_ptr, a Ref, a string) are released
// twice. Conditions passed as temporaries must therefore capture only pointers and plain values;
// a condition that owns something is bound to a local first and passed by name.
template <class F>
inline constexpr bool CONDITION_ARGUMENT_IS_SAFE =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F>
Wait MakeConditionWait(WaitKind kind, F&& condition) {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
  static_assert(
      CONDITION_ARGUMENT_IS_SAFE<F>,
      "a temporary condition may capture only pointers and plain values (GCC 12 destroys its captures "
      "twice inside co_await); bind it to a local and pass the local");
#endif
  return Wait(kind, 0, WaitPredicate(std::forward<F>(condition)));
}
}  // namespace detail

template <class F>
requires std::is_invocable_r_v<bool, F&> Wait WaitUntil(F&& condition) {
  return detail::MakeConditionWait(detail::WaitKind::Until, std::forward<F>(condition));
}
template <class F>
requires std::is_invocable_r_v<bool, F&> Wait WaitWhile(F&& condition) {
  return detail::MakeConditionWait(detail::WaitKind::While, std::forward<F>(condition));
}
inline Wait WaitForEndOfFrame() { return Wait(detail::WaitKind::EndOfFrame, 0); }
// The awaited delay of tasks: scaled game time or unscaled frame time.
inline Wait Delay(float seconds, DelayType type = DelayType::Scaled) {
  return Wait(type == DelayType::Scaled ? detail::WaitKind::ScaledSeconds : detail::WaitKind::RealSeconds,
              seconds);
}

}  // namespace engine
