/*
 * Schedules coroutines: it records their frames, decides in each engine frame which waits are
 * over, and resumes or destroys them. A coroutine suspends through BeginWait, StartChild or
 * AwaitTask; the two passes, OnAfterUpdate and OnEndOfFrame, end timed waits, while OnFinal puts a
 * waiting parent on the ready list. Parent and child link an await, and root names the frame whose
 * owners, pause and cancel flags count for its chain. Resumed code may stop other coroutines or
 * itself, so cancelling marks frames, and ProcessReaps destroys them once _depth is back to zero.
 */
#include "engine/async/AsyncSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Seconds summed frame by frame drift by a few ulps; a wait this close to its end is over, so a
// 1-second wait at 60 frames per second ends on the 60th frame.
constexpr float TIME_EPSILON = 1e-5f;

}  // namespace

using detail::CoDomain;
using detail::CoFrame;
using detail::CoOwner;
using detail::WaitKind;

AsyncSystem& AsyncSystem::Get() { return World::Current().GetSystem<AsyncSystem>(); }

AsyncSystem::AsyncSystem() {
  // Room for a busy level's waiting routines, so that routines started in play do not grow the lists.
  constexpr size_t RESERVED_WAITS = 256;
  _timed.reserve(RESERVED_WAITS);
  _endOfFrame.reserve(RESERVED_WAITS);
}

AsyncSystem::~AsyncSystem() {
  // Whatever still runs outlives every owner: destroy each chain from its top. Destroying a top
  // destroys the frames it awaits, or lets them go free; those are picked up in the next round.
  _tearingDown = true;
  while (!_frames.empty()) {
    std::vector<CoFrame*> tops;
    for (CoFrame* f : _frames) {
      if (f->parent == nullptr) tops.push_back(f);
    }
    // If the remaining frames all have a parent, one is taken regardless, so that the loop still
    // makes progress.
    if (tops.empty()) tops.push_back(*_frames.begin());
    for (CoFrame* f : tops) {
      // Destroying an earlier top may have taken this one along; the pointer is then looked up but
      // not followed.
      if (_frames.count(f) == 0) continue;
      // Unregister stops early during teardown, so the holder is told here. Clearing the pointer
      // first keeps it from being told twice.
      if (detail::TaskHolder* h = std::exchange(f->holder, nullptr)) h->OnFrameCancelled();
      f->handle.destroy();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Frame registry

void AsyncSystem::Register(CoFrame& frame) {
  frame.hub = this;
  _frames.insert(&frame);
}

void AsyncSystem::Unregister(CoFrame& frame) {
  // Done even during teardown, because the destructor loops until this set is empty.
  _frames.erase(&frame);
  if (_tearingDown) return;
  if (frame.slot >= 0) {
    auto& list = frame.wait == WaitKind::EndOfFrame ? _endOfFrame : _timed;
    if (static_cast<size_t>(frame.slot) < list.size() && list[frame.slot] == &frame) {
      // The entry is emptied and not erased: a pass may be walking this list by index, and
      // shifting the entries would make it skip one. The hole count tells OnAfterUpdate to close
      // the gaps; OnEndOfFrame compacts its list without a count.
      list[frame.slot] = nullptr;
      if (&list == &_timed) ++_timedHoles;
    }
    frame.slot = -1;
  }
  if (frame.inReady) RemoveFrom(_ready, &frame);
  if (frame.inReap) RemoveFrom(_reap, &frame);
  for (const CoOwner& o : frame.owners) {
    auto it = _owned.find(o.key);
    if (it == _owned.end()) continue;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), &frame), v.end());
    // Dropping empty entries lets OnObjectDeactivated stop at once when nothing is owned, and
    // leaves no key behind for an address that may be used again.
    if (v.empty()) _owned.erase(it);
  }
  if (frame.id != 0) _roots.erase(frame.id);
  // Both links are cut, so that neither neighbour keeps a pointer to a frame that is going away.
  if (frame.parent != nullptr && frame.parent->child == &frame) frame.parent->child = nullptr;
  if (frame.child != nullptr && frame.child->parent == &frame) frame.child->parent = nullptr;
  if (detail::TaskHolder* h = std::exchange(frame.holder, nullptr)) h->OnFrameCancelled();
  // A frame destroyed during its eager part gives back its share of _depth; otherwise the count
  // would stay above zero and ProcessReaps would not run again.
  if (frame.eager) {
    frame.eager = false;
    --_depth;
  }
}

void AsyncSystem::RemoveFrom(std::vector<CoFrame*>& list, CoFrame* frame) {
  // Entries are emptied in place, so the index that DrainReady is walking with stays right.
  for (auto& entry : list) {
    if (entry == frame) entry = nullptr;
  }
}

// Closes the gaps, keeps the order and gives each frame its new slot: [A, null, B] becomes [A, B],
// and the slot of B goes from 2 to 1. This moves entries, so it belongs after a pass and not
// within one.
void AsyncSystem::Compact(std::vector<CoFrame*>& list) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    CoFrame* f = list[i];
    if (f == nullptr) continue;
    f->slot = static_cast<int32_t>(out);
    list[out++] = f;
  }
  list.resize(out);
}

size_t AsyncSystem::waitingCount() const {
  auto live = [](const std::vector<CoFrame*>& v) {
    return static_cast<size_t>(
        std::count_if(v.begin(), v.end(), [](const CoFrame* f) { return f != nullptr; }));
  };
  return live(_timed) + live(_endOfFrame);
}

// ---------------------------------------------------------------------------------------------
// Owners

bool AsyncSystem::OwnersAlive(const CoFrame& frame) {
  return std::all_of(frame.owners.begin(), frame.owners.end(), [](const CoOwner& o) { return o.Alive(); });
}

void AsyncSystem::AttachOwner(CoFrame& frame, CoOwner owner) {
  // Owners are kept on the root, so the chain below it shares them. An owner that is already there
  // is ignored, so each key occurs once per root.
  CoFrame& holderFrame = *frame.root;
  for (const CoOwner& o : holderFrame.owners) {
    if (o.key == owner.key) return;
  }
  // Read before the move below, which leaves `owner` without its contents.
  bool alive = owner.Alive();
  const void* key = owner.key;
  holderFrame.owners.push_back(std::move(owner));
  // The second half of a two-way record: the frame lists its owners and _owned lists the frames of
  // an owner. Unregister takes both apart.
  _owned[key].push_back(&holderFrame);
  // The dead owner is attached first, so the frame leaves through the same path as any other
  // cancelled one.
  if (!alive) Cancel(holderFrame);
}

void AsyncSystem::AddOwner(CoFrame& frame, const Component* owner) {
  if (owner == nullptr) {
    Debug::LogWarning("A task was given a missing owner; it is cancelled");
    Cancel(frame);
    return;
  }
  AttachOwner(frame, CoOwner{static_cast<const void*>(owner), owner->lifeToken(), nullptr});
}

void AsyncSystem::AddOwner(CoFrame& frame, const std::shared_ptr<detail::CancelState>& token) {
  AttachOwner(frame, CoOwner{static_cast<const void*>(token.get()), nullptr, token});
}

void AsyncSystem::CancelOwner(const void* key) { CancelFrames(key, false); }

void AsyncSystem::CancelFrames(const void* key, bool routinesOnly) {
  auto it = _owned.find(key);
  if (it == _owned.end()) return;
  // Marking destroys nothing, so the copy stays valid until the reap below.
  detail::PooledVector<CoFrame*> frames = it->second;
  for (CoFrame* f : frames) {
    if (routinesOnly && !f->stopOnDeactivate) continue;
    CancelDeferred(*f);
  }
  ProcessReaps();
}

void AsyncSystem::OnComponentDestroyed(Component& component) {
  CancelFrames(static_cast<const void*>(&component), false);
}

void AsyncSystem::OnObjectDeactivated(GameObject& object) {
  // Marking changes neither the object's components nor the owner lists: both are walked as
  // they are, and the marked frames go in the reap below.
  for (const auto& c : object.components()) {
    if (_owned.empty()) break;
    auto it = _owned.find(static_cast<const void*>(c.get()));
    if (it == _owned.end()) continue;
    for (CoFrame* f : it->second) {
      // Start sets this flag for the Routine domain; frames without it run on while the object is
      // inactive.
      if (f->stopOnDeactivate) CancelDeferred(*f);
    }
  }
  if (!_reap.empty()) ProcessReaps();
}

// ---------------------------------------------------------------------------------------------
// Started routines

RoutineHandle AsyncSystem::Start(Component* owner, Routine routine, CoDomain domain) {
  // From here the frame belongs to this function, so each early return below has to destroy it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner == nullptr || !IsAlive(owner)) {
    Debug::LogWarning("A coroutine was started on a missing or destroyed component; it does not run");
    h.destroy();
    return {};
  }
  // Other domains may start on an inactive object, in line with stopOnDeactivate, which is not set
  // for them.
  if (domain == CoDomain::Routine && !owner->gameObject()->activeInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object \"{}\" is inactive",
                      owner->gameObject()->name);
    h.destroy();
    return {};
  }
  CoFrame& f = h.promise();
  f.domain = domain;
  // Handles carry this number and not a pointer, so a handle of a finished routine is simply not
  // found in _roots. Frames that did not come through Start are told apart by id 0.
  f.id = _nextId++;
  f.stopOnDeactivate = domain == CoDomain::Routine;
  _roots[f.id] = &f;
  AttachOwner(f, CoOwner{static_cast<const void*>(owner), owner->lifeToken(), nullptr});
  // Taken before Resume, since a routine that reaches its end without waiting is gone when Resume
  // returns; `f` must not be used after that call.
  RoutineHandle handle{f.id};
  Resume(f);
  return handle;
}

void AsyncSystem::Stop(RoutineHandle handle) {
  auto it = _roots.find(handle.id);
  if (it == _roots.end()) return;
  Cancel(*it->second);
}

void AsyncSystem::StopAll(const Component* owner, CoDomain domain) {
  auto it = _owned.find(static_cast<const void*>(owner));
  if (it == _owned.end()) return;
  detail::PooledVector<CoFrame*> frames = it->second;
  for (CoFrame* f : frames) {
    // Tasks tied to the same owner have no id and are left alone.
    if (f->id != 0 && f->domain == domain) CancelDeferred(*f);
  }
  ProcessReaps();
}

void AsyncSystem::StopDomain(CoDomain domain) {
  std::vector<CoFrame*> frames;
  for (auto& [id, f] : _roots) {
    if (f->domain == domain) frames.push_back(f);
  }
  for (CoFrame* f : frames) CancelDeferred(*f);
  ProcessReaps();
}

void AsyncSystem::SetDomainPaused(CoDomain domain, bool paused) {
  // Marks the routines that exist now; one started later is not touched by this call. A paused
  // wait keeps its remaining time: 0.5 s left before the pause is still 0.5 s after it.
  for (auto& [id, f] : _roots) {
    if (f->domain == domain) f->paused = paused;
  }
}

bool AsyncSystem::IsRunning(RoutineHandle handle) const {
  auto it = _roots.find(handle.id);
  // A cancelled routine may still await its destruction, but it already counts as stopped.
  return it != _roots.end() && !it->second->cancelled;
}

// ---------------------------------------------------------------------------------------------
// The frame protocol

void AsyncSystem::BeginEager(CoFrame& frame) {
  // Covers a coroutine whose code runs without going through Resume. Counting it in _depth holds
  // back ProcessReaps until EndEager.
  frame.eager = true;
  ++_depth;
}

void AsyncSystem::EndEager(CoFrame& frame) {
  // Called at several suspension points and again at the end; the flag makes sure that _depth is
  // lowered once.
  if (!frame.eager) return;
  frame.eager = false;
  --_depth;
}

// True keeps the coroutine suspended, false lets it go on at once.
bool AsyncSystem::BeginWait(CoFrame& frame, WaitKind kind, float seconds, detail::WaitPredicate predicate) {
  EndEager(frame);
  if (frame.Dead()) return true;  // stays suspended until its chain is destroyed
  bool conditional = kind == WaitKind::Until || kind == WaitKind::While;
  if (conditional && !predicate) {
    Debug::LogWarning("A coroutine waited on an empty condition; it goes on at once");
    return false;
  }
  // Outside the Task domain a condition that already holds costs no frame. A task waits for the
  // next pass even then. The condition is foreign code and may cancel this very coroutine, hence
  // the second look at Dead().
  if (conditional && frame.domain != CoDomain::Task) {
    bool value = predicate();
    if (frame.Dead()) return true;
    if (kind == WaitKind::Until ? value : !value) return false;
  }
  frame.wait = kind;
  // Negative, infinite and NaN times become 0, which ends in the pass of the next frame.
  frame.remaining = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  frame.predicate = std::move(predicate);
  // OnAfterUpdate skips waits begun in the current frame: a wait of 0 s begun in frame 10 ends in
  // frame 11.
  frame.waitFrame = Time::frameCount();
  auto& list = kind == WaitKind::EndOfFrame ? _endOfFrame : _timed;
  // Remembers the position in the list, so that Unregister can empty the entry without a search.
  frame.slot = static_cast<int32_t>(list.size());
  list.push_back(&frame);
  return true;
}

bool AsyncSystem::StartChild(CoFrame& parent, CoFrame& child) {
  child.parent = &parent;
  child.root = parent.root;
  child.domain = parent.domain;
  parent.child = &child;
  // OnFinal readies a parent that waits with Child. A child that finishes within the Resume below
  // finds ChildStarting, so the parent is not queued; it goes on directly through the false
  // returned here, and is not resumed twice.
  parent.wait = WaitKind::ChildStarting;
  if (parent.Dead()) return true;
  Resume(child);
  if (parent.Dead()) return true;
  // The child can still be read here: OnFinal keeps a finished frame that has a parent.
  if (child.done) {
    parent.wait = WaitKind::None;
    parent.child = nullptr;
    return false;
  }
  parent.wait = WaitKind::Child;
  return true;
}

bool AsyncSystem::AwaitTask(CoFrame& parent, CoFrame* child) {
  EndEager(parent);
  if (parent.Dead()) return true;
  // A missing or cancelled task will not finish, so the coroutine awaiting it is cancelled along
  // with it.
  if (child == nullptr || child->Dead()) {
    CancelDeferred(parent);
    return true;
  }
  // A task that has already finished needs no wait; the caller goes on without suspending.
  if (child->done) return false;
  // A frame has room for one parent, so a second one would overwrite the link to the first.
  if (child->parent != nullptr) {
    Debug::LogError("A task was awaited a second time; the second awaiting coroutine is cancelled");
    CancelDeferred(parent);
    return true;
  }
  child->parent = &parent;
  parent.child = child;
  parent.wait = WaitKind::Child;
  // A task without owners takes over those of the chain that awaits it, so the end of such an
  // owner cancels the task too.
  if (child->owners.empty()) {
    for (const CoOwner& o : parent.root->owners) AttachOwner(*child, o);
  }
  return true;
}

void AsyncSystem::EndTaskAwait(CoFrame* parent, CoFrame* child) {
  if (parent == nullptr || child == nullptr || _tearingDown) return;
  if (child->parent != parent) return;
  // The link goes first, because DisposeIfOrphan leaves a frame with a parent alone.
  child->parent = nullptr;
  if (parent->child == child) parent->child = nullptr;
  DisposeIfOrphan(*child);
}

void AsyncSystem::ReleaseTask(CoFrame& frame) {
  frame.holder = nullptr;
  // During an await the awaiting side disposes of it when the await ends.
  if (frame.parent != nullptr) return;
  DisposeIfOrphan(frame);
}

void AsyncSystem::DisposeIfOrphan(CoFrame& frame) {
  if (frame.parent != nullptr || frame.holder != nullptr) return;
  // A finished frame runs no more code and can go at once, whatever _depth is. A cancelled one may
  // still be on the call stack, so it is destroyed here at depth zero and queued otherwise.
  if (frame.done) {
    frame.handle.destroy();
  } else if (frame.Dead()) {
    if (_depth == 0 && !_tearingDown) {
      frame.handle.destroy();
    } else {
      AddReap(frame);
    }
  }
  // Otherwise it runs on by itself and its frame goes when it finishes.
}

// True means that the frame is still needed, by a parent or by the holder of the task; false means
// that nobody will ask for it.
bool AsyncSystem::OnFinal(CoFrame& frame) {
  EndEager(frame);
  frame.done = true;
  frame.wait = WaitKind::None;
  if (frame.parent != nullptr) {
    // The parent is queued and not resumed from here, so it does not run on top of the child that
    // is just ending. During ChildStarting it is left out, as StartChild continues it.
    if (!frame.Dead() && frame.parent->wait == WaitKind::Child) Ready(*frame.parent);
    return true;
  }
  if (frame.domain != CoDomain::Task) return false;  // a started routine: nothing refers to it
  return frame.holder != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Cancellation

void AsyncSystem::CancelDeferred(CoFrame& frame) {
  CoFrame& top = *frame.root;
  // Also ends the walk up the awaits when a chain above has been cancelled before.
  if (top.cancelled) return;
  top.cancelled = true;
  // Whoever awaits a cancelled coroutine can never go on: the cancel travels up the awaits.
  if (top.parent != nullptr) {
    // If A awaits task B, cancelling B marks both, but A alone is queued; B is reached through the
    // chain of A.
    CancelDeferred(*top.parent);
  } else {
    AddReap(top);
  }
}

void AsyncSystem::Cancel(CoFrame& frame) {
  CancelDeferred(frame);
  ProcessReaps();
}

void AsyncSystem::AddReap(CoFrame& frame) {
  // A frame listed twice would be destroyed twice.
  if (frame.inReap) return;
  frame.inReap = true;
  _reap.push_back(&frame);
}

void AsyncSystem::ProcessReaps() {
  // Frames are destroyed only while no coroutine code runs, so none is destroyed under its own feet.
  if (_depth > 0 || _reaping || _tearingDown) return;
  _reaping = true;
  while (!_reap.empty()) {
    CoFrame* f = _reap.back();
    // Taken off before anything is destroyed, since the list can grow or lose entries meanwhile.
    _reap.pop_back();
    if (f == nullptr) continue;
    f->inReap = false;
    if (f->parent != nullptr) continue;  // goes with the chain that awaits it
    if (detail::TaskHolder* h = std::exchange(f->holder, nullptr)) h->OnFrameCancelled();
    f->handle.destroy();
  }
  _reaping = false;
}

// ---------------------------------------------------------------------------------------------
// Resuming

void AsyncSystem::Resume(CoFrame& frame) {
  if (frame.Dead()) return;
  // Owners are checked right before the code runs, so a coroutine does not wake up after one of
  // them has died.
  if (!OwnersAlive(*frame.root)) {
    Cancel(frame);
    return;
  }
  if (frame.root->paused) {
    // A paused routine whose awaited task finished goes on once it is resumed.
    frame.wait = WaitKind::NextFrame;
    frame.waitFrame = Time::frameCount();
    frame.slot = static_cast<int32_t>(_timed.size());
    _timed.push_back(&frame);
    return;
  }
  // The old wait is cleared before the body runs: the body may begin its next wait within
  // resume(), and clearing afterwards would wipe that or touch a destroyed frame.
  frame.wait = WaitKind::None;
  frame.child = nullptr;
  frame.predicate = nullptr;
  ++_depth;
  frame.handle.resume();  // the frame may be gone after this
  --_depth;
  // Nested resumes leave this to the outermost one, where no coroutine code is on the stack any
  // more.
  if (_depth == 0) Settle();
}

void AsyncSystem::Ready(CoFrame& frame) {
  if (frame.inReady) return;
  // Keeps a frame that is readied twice from being resumed twice.
  frame.inReady = true;
  _ready.push_back(&frame);
}

void AsyncSystem::DrainReady() {
  if (_draining || _depth > 0) return;
  _draining = true;
  // The size is read anew in each round, because a resumed coroutine may ready others; they are
  // handled in the same pass. The entry and its flag are cleared before Resume, after which the
  // frame may be gone.
  for (size_t i = 0; i < _ready.size(); ++i) {
    CoFrame* f = _ready[i];
    if (f == nullptr) continue;
    _ready[i] = nullptr;
    f->inReady = false;
    Resume(*f);
  }
  _ready.clear();
  _draining = false;
}

void AsyncSystem::OnAfterUpdate() {
  Settle();
  const int64_t frame = Time::frameCount();
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  // Waits added during the pass lie beyond this count and are left for the next frame. Access goes
  // by index, since adding may move the storage.
  const size_t count = _timed.size();
  for (size_t i = 0; i < count; ++i) {
    CoFrame* f = _timed[i];
    // Paused frames are skipped before their remaining time is reduced, which is what stops their
    // timers.
    if (f == nullptr || f->waitFrame >= frame || f->Dead() || f->root->paused) continue;
    bool due = false;
    switch (f->wait) {
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::ScaledSeconds:
        f->remaining -= scaled;
        due = f->remaining <= TIME_EPSILON;
        break;
      case WaitKind::RealSeconds:
        f->remaining -= real;
        due = f->remaining <= TIME_EPSILON;
        break;
      case WaitKind::Until:
      case WaitKind::While: {
        // No frame is destroyed while the condition runs, whatever it does.
        ++_depth;
        bool value = f->predicate();
        --_depth;
        due = f->wait == WaitKind::Until ? value : !value;
        break;
      }
      default:
        break;
    }
    // The condition may have cancelled its own coroutine; such a frame keeps its slot until it is
    // destroyed.
    if (!due || f->Dead()) continue;
    // The slot is given up before Resume, because the body may wait again and receive a new one at
    // the end of the list.
    _timed[i] = nullptr;
    ++_timedHoles;
    f->slot = -1;
    Resume(*f);
  }
  // Untouched when no wait ended or went away.
  if (_timedHoles > 0) {
    Compact(_timed);
    _timedHoles = 0;
  }
  Settle();
}

void AsyncSystem::OnEndOfFrame() {
  Settle();
  if (_endOfFrame.empty()) return;
  // The frame number is not compared here, so a wait begun earlier in this engine frame ends now.
  // One begun during this pass lies beyond the count and ends with the next frame.
  const size_t count = _endOfFrame.size();
  for (size_t i = 0; i < count; ++i) {
    CoFrame* f = _endOfFrame[i];
    if (f == nullptr || f->Dead() || f->root->paused) continue;
    _endOfFrame[i] = nullptr;
    f->slot = -1;
    Resume(*f);
  }
  Compact(_endOfFrame);
  Settle();
}

}  // namespace engine
