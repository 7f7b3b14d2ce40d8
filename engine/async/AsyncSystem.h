#pragma once
// Drives every engine coroutine of the world: routines, scheduler routines and tasks. Waits end in
// OnAfterUpdate (after the components' Update), end-of-frame waits in OnEndOfFrame. Owners going
// away (OnComponentDestroyed, OnObjectDeactivated for routines) cancel their coroutines at once:
// the frames are destroyed before the owner's memory goes, unless coroutine code is running at that
// moment, in which case they are destroyed as soon as it returns, and never resumed.
//
// Within one pass coroutines resume in the order they began their waits. The system is created on
// first use; game code uses the free functions of Routine.h, Task.h and Scheduler.h instead.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/CoFrame.h"
#include "engine/async/Routine.h"
#include "engine/core/System.h"

namespace engine {

class AsyncSystem final : public System {
 public:
  AsyncSystem();
  ~AsyncSystem() override;
  AsyncSystem(const AsyncSystem&) = delete;
  AsyncSystem& operator=(const AsyncSystem&) = delete;

  // The current world's system.
  static AsyncSystem& Get();

  void OnAfterUpdate() override;
  void OnEndOfFrame() override;
  void OnComponentDestroyed(Component& component) override;
  void OnObjectDeactivated(GameObject& object) override;

  // Started routines (engine routines and scheduler routines).
  RoutineHandle Start(Component* owner, Routine routine, detail::CoDomain domain);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner, detail::CoDomain domain);
  void StopDomain(detail::CoDomain domain);
  void SetDomainPaused(detail::CoDomain domain, bool paused);
  bool IsRunning(RoutineHandle handle) const;

  // Owners.
  void AddOwner(detail::CoFrame& frame, const Component* owner);
  void AddOwner(detail::CoFrame& frame, const std::shared_ptr<detail::CancelState>& token);
  void CancelOwner(const void* key);

  // Counts, for tests and statistics.
  size_t frameCount() const { return _frames.size(); }
  size_t waitingCount() const;

  // The frame protocol (called by the awaitables and promises).
  void Register(detail::CoFrame& frame);
  void Unregister(detail::CoFrame& frame);
  void BeginEager(detail::CoFrame& frame);
  void EndEager(detail::CoFrame& frame);
  // False when the coroutine goes on at once.
  bool BeginWait(detail::CoFrame& frame, detail::WaitKind kind, float seconds,
                 detail::WaitPredicate predicate);
  bool StartChild(detail::CoFrame& parent, detail::CoFrame& child);
  bool AwaitTask(detail::CoFrame& parent, detail::CoFrame* child);
  void EndTaskAwait(detail::CoFrame* parent, detail::CoFrame* child);
  void ReleaseTask(detail::CoFrame& frame);
  bool OnFinal(detail::CoFrame& frame);
  // Marks the frame's chain cancelled; its frames go at the next safe point.
  void Cancel(detail::CoFrame& frame);

 private:
  using CoFrame = detail::CoFrame;

  void CancelDeferred(CoFrame& frame);
  void Resume(CoFrame& frame);
  void Ready(CoFrame& frame);
  void DrainReady();
  void ProcessReaps();
  // Both of the above, called only when they have something to do.
  void Settle() {
    if (!_ready.empty()) DrainReady();
    if (!_reap.empty()) ProcessReaps();
  }
  void AddReap(CoFrame& frame);
  void DisposeIfOrphan(CoFrame& frame);
  void AttachOwner(CoFrame& frame, detail::CoOwner owner);
  void CancelFrames(const void* key, bool routinesOnly);
  static bool OwnersAlive(const CoFrame& frame);
  static void RemoveFrom(std::vector<CoFrame*>& list, CoFrame* frame);
  static void Compact(std::vector<CoFrame*>& list);

  std::vector<CoFrame*> _timed;       // every wait but end-of-frame
  size_t _timedHoles = 0;             // entries of _timed emptied since it was last compacted
  std::vector<CoFrame*> _endOfFrame;  // end-of-frame waits
  std::vector<CoFrame*> _ready;       // parents whose awaited child finished
  std::vector<CoFrame*> _reap;        // cancelled chains waiting for a safe point
  // Their nodes come from recycled blocks, so a coroutine's start and end need no heap.
  template <class K, class V>
  using PooledMap =
      std::unordered_map<K, V, std::hash<K>, std::equal_to<K>, PoolAllocator<std::pair<const K, V>>>;
  PooledMap<uint64_t, CoFrame*> _roots;
  PooledMap<const void*, detail::PooledVector<CoFrame*>> _owned;
  std::unordered_set<CoFrame*, std::hash<CoFrame*>, std::equal_to<CoFrame*>, PoolAllocator<CoFrame*>> _frames;
  int _depth = 0;  // > 0 while coroutine code runs
  uint64_t _nextId = 1;
  bool _draining = false;
  bool _reaping = false;
  bool _tearingDown = false;
};

}  // namespace engine
