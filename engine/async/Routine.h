#pragma once
// Engine routines: coroutines started on a component that step once per frame.
//
//   engine::Routine Blink::Flash() {
//     for (int i = 0; i < 3; ++i) { Toggle(); co_await engine::WaitForSeconds(0.1f); }
//     co_await Settle();   // another Routine: runs at once, this one goes on when it has finished
//   }
//   _flash = engine::StartCoroutine(this, Flash());
//
// Guarantees:
// - StartCoroutine runs the routine at once, up to its first wait; it refuses (logs, returns an
//   invalid handle) an owner that is destroyed or whose object is inactive.
// - The routine stops when its owner's object is deactivated or destroyed, or on StopCoroutine /
//   StopAllCoroutines; disabling the component alone does not stop it. A routine stopped while it
//   runs goes on to its next wait and stops there. A stopped routine's frame (with every awaited
//   child routine) is destroyed without resuming; its locals are destroyed then.
// - An awaited child routine runs at once; when it finishes, its parent resumes in the same pass.
//   Routines may also await a Task.

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/async/CoFrame.h"
#include "engine/async/Wait.h"

namespace engine {

class Component;

// Names one started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
  uint64_t id = 0;
  bool IsValid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine final {
 public:
  struct promise_type : detail::CoFrame {
    promise_type() { domain = detail::CoDomain::Routine; }
    Routine get_return_object() noexcept {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      handle = h;
      return Routine(h);
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { OnUnhandledException(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(_handle); }

  // Awaiting a routine inside another routine runs it as a child of the awaiting one.
  struct Awaiter {
    Handle child;
    explicit Awaiter(Handle h) : child(h) {}
    Awaiter(Awaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    Awaiter& operator=(Awaiter&&) = delete;
    ~Awaiter() {
      if (child) std::exchange(child, {}).destroy();
    }
    bool await_ready() const noexcept { return !child; }
    template <detail::EngineCoroutinePromise P>
    bool await_suspend(std::coroutine_handle<P> parent) {
      static_assert(std::is_same_v<P, promise_type>, "a Routine can only be awaited inside a Routine");
      return StartChild(parent.promise(), child.promise());
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && noexcept { return Awaiter{std::exchange(_handle, {})}; }

  // Hands the frame over (to the system that runs it).
  Handle Release() noexcept { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  static bool StartChild(detail::CoFrame& parent, detail::CoFrame& child);
  void Reset() noexcept {
    if (_handle) _handle.destroy();
    _handle = {};
  }

  Handle _handle;
};

RoutineHandle StartCoroutine(Component* owner, Routine routine);
void StopCoroutine(RoutineHandle handle);
void StopAllCoroutines(const Component* owner);
// True while the routine has neither finished nor been stopped.
bool IsCoroutineRunning(RoutineHandle handle);

}  // namespace engine
