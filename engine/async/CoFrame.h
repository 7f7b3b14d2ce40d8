#pragma once
// The state every engine coroutine frame (Routine, Task) shares with the AsyncSystem that drives it:
// who owns it, what it waits for, who waits for it. Game code never touches this directly.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"

namespace engine {

class AsyncSystem;
class Component;

namespace detail {

struct CancelState {
  bool cancelled = false;
};

// Routine: engine routines (stop when their object is deactivated or destroyed).
// Scheduler: timed routines (pausable all together, stop when their object is destroyed).
// Task: awaited delays (stop only when their owner is destroyed or their token cancelled).
enum class CoDomain : uint8_t { Routine, Scheduler, Task };

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  Until,
  While,
  EndOfFrame,
  Child,          // waiting for an awaited routine or task to finish
  ChildStarting,  // an awaited routine is running its first steps inside the parent's await
};

// A component (dies with it) or a cancel token (dies when cancelled).
struct CoOwner {
  const void* key = nullptr;
  std::shared_ptr<LifeToken> life;
  std::shared_ptr<CancelState> token;

  bool Alive() const {
    if (life) return life->object != nullptr;
    return token && !token->cancelled;
  }
};

class TaskHolder;

// A wait's condition; what it captures is kept in the frame when it fits.
using WaitPredicate = InlineFunction<bool(), 48>;
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

class CoFrame {
 public:
  CoFrame();
  ~CoFrame();
  CoFrame(const CoFrame&) = delete;
  CoFrame& operator=(const CoFrame&) = delete;

  // Coroutine frames (their promise derives from this) come from recycled blocks, so starting a
  // coroutine in a steady frame needs no heap.
  static void* operator new(size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* frame, size_t size) noexcept { BlockPool::Release(frame, size); }

  // A chain is dead once its root was stopped or cancelled: nothing in it resumes again.
  bool Dead() const { return cancelled || root->cancelled; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) noexcept {
      return h.promise().OnFinalSuspend();
    }
    void await_resume() const noexcept {}
  };
  // True: the frame stays suspended at its end (someone else destroys it); false: it goes now.
  bool OnFinalSuspend() noexcept;
  void OnUnhandledException() noexcept;

  AsyncSystem* hub = nullptr;
  std::coroutine_handle<> handle;
  CoDomain domain = CoDomain::Task;
  CoFrame* parent = nullptr;  // resumes when this frame finishes
  CoFrame* child = nullptr;   // the frame this one awaits
  CoFrame* root = this;       // the started routine of a routine chain; a task is its own root
  PooledVector<CoOwner> owners;
  uint64_t id = 0;  // started routines only

  WaitKind wait = WaitKind::None;
  float remaining = 0;
  WaitPredicate predicate;
  int64_t waitFrame = 0;
  int32_t slot = -1;  // index in the hub's wait list for `wait`

  bool cancelled = false;
  bool paused = false;
  bool done = false;
  bool eager = false;  // a task running its first steps inside its caller
  bool stopOnDeactivate = false;
  bool inReap = false;
  bool inReady = false;
  TaskHolder* holder = nullptr;  // the Task object that owns this frame; null once detached
};

template <class P>
concept EngineCoroutinePromise = std::derived_from<P, CoFrame>;

}  // namespace detail
}  // namespace engine
