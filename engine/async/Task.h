#pragma once
// Async flows: coroutines that await delays, conditions, frames and other tasks, with an optional
// result value.
//
//   engine::Task<> LosePopup::Init() {
//     co_await engine::Delay(1.0f);                         // scaled seconds
//     int coins = co_await CountCoins();                      // a Task<int>
//     co_await engine::WaitUntil([this] { return ready; });  // tested once per frame
//   }
//   popup->Init();                        // fire and forget: it runs on by itself
//   engine::RunTask(this, SomeFlow());    // the same, owned by this component
//
// Guarantees:
// - A task starts at once and runs up to its first wait before its caller goes on. Dropping the
//   Task object does not stop it (fire and forget); a kept Task object tells whether it completed.
// - A task is cancelled when one of its owners goes: a component owner when it is destroyed (not
//   when its object is deactivated), a CancelToken when cancelled. A task that is a member function
//   of a Component (or whose first parameter is a Component&) is owned by that component; RunTask
//   adds owners; an ownerless task awaited by another coroutine takes that coroutine's owners.
// - A cancelled task's frame is destroyed without resuming, so no wait ever resumes into a destroyed
//   object. Whatever awaits a cancelled task is cancelled too. A task cancelled while it runs goes
//   on to its next wait and is destroyed there.
// - Awaiting a task that already completed goes on at once with its result; otherwise the awaiting
//   coroutine resumes in the same pass in which the task finished. A task may be awaited once.
//   Keep an awaited Task object alive until the await ends.

#include <cassert>
#include <concepts>
#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/CancelToken.h"
#include "engine/async/CoFrame.h"
#include "engine/async/Wait.h"

namespace engine {

class Component;

namespace detail {

// The part of a Task object that does not depend on its result type.
class TaskHolder {
 public:
  TaskHolder() = default;
  TaskHolder(TaskHolder&& other) noexcept;
  TaskHolder& operator=(TaskHolder&& other) noexcept;
  TaskHolder(const TaskHolder&) = delete;
  TaskHolder& operator=(const TaskHolder&) = delete;
  ~TaskHolder() { Release(); }

  bool IsCompleted() const { return _frame != nullptr && _frame->done && !_frame->Dead(); }
  bool IsCancelled() const { return _cancelled || (_frame != nullptr && _frame->Dead()); }
  // Started, neither completed nor cancelled.
  bool IsRunning() const { return _frame != nullptr && !_frame->done && !_frame->Dead(); }

  // Cancelled when the component is destroyed (at once when it already is).
  void AddOwner(const Component* owner);
  void AddOwner(const CancelToken& token);
  // Lets the task run on by itself; this object no longer refers to it.
  void Forget() { Release(); }

 protected:
  explicit TaskHolder(CoFrame* frame);
  CoFrame* frame() const { return _frame; }

 private:
  friend class engine::AsyncSystem;
  void OnFrameCancelled() {
    _frame = nullptr;
    _cancelled = true;
  }
  void Release();

  CoFrame* _frame = nullptr;
  bool _cancelled = false;
};

struct TaskPromiseBase : CoFrame {
  TaskPromiseBase();
  // A member coroutine of a component (or one taking a component first) belongs to it.
  template <class Self, class... Args>
  requires std::derived_from<std::remove_cvref_t<Self>, Component>
  explicit TaskPromiseBase(Self& self, Args&... /*rest*/) : TaskPromiseBase() {
    AdoptOwner(static_cast<const Component*>(&self));
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { OnUnhandledException(); }

 private:
  void AdoptOwner(const Component* owner);
};

template <class T>
struct TaskValue : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  std::optional<T> value;
};

template <>
struct TaskValue<void> : TaskPromiseBase {
  using TaskPromiseBase::TaskPromiseBase;
  void return_void() const noexcept {}
};

// Links `parent` to wait for `child`; false when the parent may go on at once.
bool AwaitTask(CoFrame& parent, CoFrame* child);
// The await of `child` by `parent` is over (resumed or torn down).
void EndTaskAwait(CoFrame* parent, CoFrame* child);

}  // namespace detail

template <class T = void>
class Task final : public detail::TaskHolder {
 public:
  struct promise_type : detail::TaskValue<T> {
    using detail::TaskValue<T>::TaskValue;
    Task get_return_object() noexcept {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  Task() = default;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;

  // Precondition: IsCompleted().
  template <class U = T>
  requires(!std::is_void_v<U>) const U& Result() const {
    assert(IsCompleted());
    return *static_cast<promise_type*>(frame())->value;
  }

  template <bool MOVE_RESULT>
  struct Awaiter {
    detail::CoFrame* child;
    detail::CoFrame* parent = nullptr;
    explicit Awaiter(detail::CoFrame* c) : child(c) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() { detail::EndTaskAwait(std::exchange(parent, nullptr), std::exchange(child, nullptr)); }

    bool await_ready() const noexcept { return child != nullptr && child->done && !child->Dead(); }
    template <detail::EngineCoroutinePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
      parent = &h.promise();
      return detail::AwaitTask(*parent, child);
    }
    T await_resume() {
      if constexpr (!std::is_void_v<T>) {
        auto& value = static_cast<promise_type*>(child)->value;
        if constexpr (MOVE_RESULT) {
          return std::move(*value);
        } else {
          return *value;
        }
      }
    }
  };
  Awaiter<true> operator co_await() && noexcept { return Awaiter<true>(frame()); }
  Awaiter<false> operator co_await() & noexcept { return Awaiter<false>(frame()); }

 private:
  explicit Task(promise_type* p) : detail::TaskHolder(p) {}
};

// Fire and forget, cancelled when `owner` is destroyed.
template <class T>
void RunTask(const Component* owner, Task<T> task) {
  task.AddOwner(owner);
  task.Forget();
}
// Fire and forget, cancelled by the token.
template <class T>
void RunTask(const CancelToken& token, Task<T> task) {
  task.AddOwner(token);
  task.Forget();
}

}  // namespace engine
