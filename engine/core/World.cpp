#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;
// Each scene load leaves this many free blocks in every small size class of the block pool, so a
// level's first shakes, volleys and delayed calls take blocks made at load (about 0.5 MB at most).
constexpr size_t WARM_BLOCK_SIZE = 1024;
constexpr size_t WARM_BLOCKS = 32;

// Walks the list current when the pass began: a hook that adds a system replaces the list, and the
// world keeps the one walked here.
template <class F>
void EachSystem(const std::vector<System*>& systems, F&& f) {
  for (System* s : systems) f(s);
}

constexpr uint8_t HOOK_FIXED_UPDATE = 1;
constexpr uint8_t HOOK_UPDATE = 2;
constexpr uint8_t HOOK_LATE_UPDATE = 4;

// Whether `object`'s class overrides `hook`, so that the passes can skip the empty ones. GCC can
// name the function a virtual call would reach; elsewhere every hook counts as overridden.
template <class Base, class... Args>
bool Overrides(Base& object, void (Base::*hook)(Args...)) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
  using Fn = void (*)(Base*, Args...);
  static Base probe;
  return reinterpret_cast<Fn>(object.*hook) != reinterpret_cast<Fn>(probe.*hook);
#pragma GCC diagnostic pop
#else
  (void)object;
  (void)hook;
  return true;
#endif
}

// The frame hooks a component's class overrides.
uint8_t OverriddenHooks(Component& c) {
  uint8_t hooks = 0;
  if (Overrides(c, &Component::FixedUpdate)) hooks |= HOOK_FIXED_UPDATE;
  if (Overrides(c, &Component::Update)) hooks |= HOOK_UPDATE;
  if (Overrides(c, &Component::LateUpdate)) hooks |= HOOK_LATE_UPDATE;
  return hooks;
}

bool OrderLess(const Component* a, const Component* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return a->creationIndex() < b->creationIndex();
}

}  // namespace

// Whether a system's class has its own hook for a frame phase.
bool World::HasHook(System& s, Phase phase) {
  switch (phase) {
    case Phase::Input:
      return Overrides(s, &System::OnInput);
    case Phase::FixedStep:
      return Overrides(s, &System::OnFixedStep);
    case Phase::AfterUpdate:
      return Overrides(s, &System::OnAfterUpdate);
    case Phase::Animate:
      return Overrides(s, &System::OnAnimate);
    case Phase::AfterLateUpdate:
      return Overrides(s, &System::OnAfterLateUpdate);
    case Phase::EndOfFrame:
      return Overrides(s, &System::OnEndOfFrame);
    case Phase::Draw:
      return Overrides(s, &System::OnDraw);
    case Phase::Count:
      break;
  }
  return true;
}

struct World::PhaseSystems {
  std::array<std::vector<System*>, static_cast<size_t>(Phase::Count)> lists;
};

// Walks the phase's list current when the pass began, as EachSystem does: the world keeps it.
template <class F>
void World::EachInPhase(Phase phase, F&& f) {
  if (_phaseLists.empty()) return;
  for (System* s : _phaseLists.back()->lists[static_cast<size_t>(phase)]) f(s);
}

World::World() {
  _previous = s_current;
  s_current = this;
  Time::state() = Time::State{};
  _systemLists.push_back(std::make_unique<std::vector<System*>>());
  _deadComponents.reserve(FEW_DEAD_COMPONENTS * 2);
  _startTime = std::chrono::steady_clock::now();
}

World::~World() {
  // Teardown: every object goes, persistent ones included, with their OnDestroy hooks.
  _inFrame = false;
  std::vector<GameObject*> roots;
  for (auto& go : _objects) {
    if (go->transform()->parent() == nullptr) roots.push_back(go.get());
  }
  for (GameObject* r : roots) {
    if (IsAlive(r)) DestroyNow(*r);
  }
  CompactObjects();
  _systemLists.push_back(std::make_unique<std::vector<System*>>());
  _phaseLists.clear();
  _systemsBySlot.clear();
  _systems.clear();
  s_current = _previous;
}

World& World::Fallback() {
  static World fallback;  // code running outside any frame loop still has a world to talk to
  return fallback;
}

void World::AddSystem(int slot, std::unique_ptr<System> system) {
  System* raw = system.get();
  _systems.push_back(std::move(system));
  const auto index = static_cast<size_t>(slot);
  if (index >= _systemsBySlot.size()) _systemsBySlot.resize(index + 1, nullptr);
  _systemsBySlot[index] = raw;
  auto sorted = std::make_unique<std::vector<System*>>(Systems());
  sorted->push_back(raw);
  std::stable_sort(sorted->begin(), sorted->end(),
                   [](const System* a, const System* b) { return a->Priority() < b->Priority(); });
  auto phases = std::make_unique<PhaseSystems>();
  for (size_t p = 0; p < phases->lists.size(); ++p) {
    for (System* s : *sorted) {
      if (HasHook(*s, static_cast<Phase>(p))) phases->lists[p].push_back(s);
    }
  }
  _systemLists.push_back(std::move(sorted));
  _phaseLists.push_back(std::move(phases));
}

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject());  // NOLINT: private constructor
  GameObject* go = owned.get();
  go->name = std::move(name);
  go->_creationIndex = _nextCreationIndex++;
  go->_sceneHandle = _activeSceneHandle;
  _objects.push_back(std::move(owned));
  _byInstanceId[go->GetInstanceID()] = go;
  auto transform = std::make_unique<Transform>();
  go->_transform = transform.get();
  go->AttachComponent(std::move(transform));
  if (parent != nullptr) {
    go->_transform->_parent = parent;
    parent->_children.push_back(go->_transform);
    go->_sceneHandle = parent->gameObject()->_sceneHandle;
    go->_activeInHierarchy = parent->gameObject()->_activeInHierarchy;
  }
  return go;
}

namespace {

// Position of a component in FindObjectsOfType order.
std::pair<uint64_t, size_t> TrackOrder(const Component* c) {
  const GameObject* go = c->gameObject();
  const auto& list = go->components();
  size_t index = 0;
  while (index < list.size() && list[index].get() != c) ++index;
  return {go->creationIndex(), index};
}

}  // namespace

void World::StartTracking(size_t slot, bool (*matches)(const Component&)) {
  auto tracker = std::make_unique<Tracker>();
  tracker->matches = matches;
  for (const auto& go : _objects) {
    if (!IsAlive(go.get())) continue;
    for (const auto& c : go->_components) {
      if (IsAlive(c.get()) && tracker->Matches(*c)) tracker->items.push_back(c.get());
    }
  }
  if (slot >= _trackersBySlot.size()) _trackersBySlot.resize(slot + 1, nullptr);
  _trackersBySlot[slot] = tracker.get();
  _trackers.push_back(std::move(tracker));
}

void World::SortTracker(Tracker& tracker) {
  tracker.unsorted = false;
  std::stable_sort(tracker.items.begin(), tracker.items.end(),
                   [](const Component* a, const Component* b) { return TrackOrder(a) < TrackOrder(b); });
}

void World::PurgeDeadComponents(uint64_t firstDead) {
  if (!_purgePending) return;
  _purgePending = false;
  auto isDead = [](const Component* c) { return !IsAlive(c); };
  std::erase_if(_newComponents, isDead);
  std::erase_if(_batchAwake, isDead);
  if (_deadComponents.size() > FEW_DEAD_COMPONENTS) {
    ForEachOrderedList([&](std::vector<Component*>& list) { std::erase_if(list, isDead); });
    for (auto& tracker : _trackers) std::erase_if(tracker->items, isDead);
    _deadComponents.clear();
    return;
  }
  // A few dead (a puff of dust ending): each is found by halving in the lists kept in update
  // order. The dead still hold their order keys, as their memory goes only after this.
  auto eraseOrdered = [](std::vector<Component*>& list, Component* dead) {
    const auto at = std::lower_bound(list.begin(), list.end(), dead, OrderLess);
    if (at != list.end() && *at == dead) list.erase(at);
  };
  for (Component* dead : _deadComponents) {
    // A hook's list holds only the components whose class overrides that hook.
    eraseOrdered(_unstarted, dead);
    if ((dead->_hooks & HOOK_FIXED_UPDATE) != 0) eraseOrdered(_fixedUpdates, dead);
    if ((dead->_hooks & HOOK_UPDATE) != 0) eraseOrdered(_updates, dead);
    if ((dead->_hooks & HOOK_LATE_UPDATE) != 0) eraseOrdered(_lateUpdates, dead);
  }
  _deadComponents.clear();
  // The trackers list by object creation, so nothing before the oldest dead object can be dead.
  for (auto& tracker : _trackers) {
    auto& items = tracker->items;
    auto from = items.begin();
    if (!tracker->unsorted) {
      from = std::lower_bound(items.begin(), items.end(), firstDead, [](const Component* c, uint64_t index) {
        return c->gameObject()->creationIndex() < index;
      });
    }
    items.erase(std::remove_if(from, items.end(), isDead), items.end());
  }
}

void World::OnComponentAttached(Component& c) {
  ++_hierarchyVersion;
  c._creationIndex = _nextCreationIndex++;
  c._hooks = OverriddenHooks(c);
  for (auto& tracker : _trackers) {
    if (!tracker->Matches(c)) continue;
    if (!tracker->items.empty() && !tracker->unsorted && TrackOrder(&c) < TrackOrder(tracker->items.back())) {
      tracker->unsorted = true;
    }
    tracker->items.push_back(&c);
  }
  if (const TypeInfo* type = c.GetTypeInfo()) c._executionOrder = type->executionOrder;
  _newComponents.push_back(&c);
  if (!c.gameObject()->activeInHierarchy()) return;
  if (_batchDepth > 0) {
    _batchAwake.push_back(&c);
    return;
  }
  RunAwake(c);
  Enable(c);
}

void World::BeginBatch() { ++_batchDepth; }

void World::EndBatch() {
  if (_batchDepth == 0 || --_batchDepth > 0) return;
  // Awake for the whole batch first, then OnEnable, so every loaded component sees the others awake.
  std::vector<Component*> batch;
  batch.swap(_batchAwake);
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (auto& r : refs) {
    if (Component* c = r.get(); c != nullptr && c->gameObject()->activeInHierarchy()) RunAwake(*c);
  }
  for (auto& r : refs) {
    if (Component* c = r.get(); c != nullptr && c->gameObject()->activeInHierarchy()) Enable(*c);
  }
}

void World::RunAwake(Component& c) {
  if (c._awoken) return;
  c._awoken = true;
  c.Awake();
}

void World::Enable(Component& c) {
  if (c._enabledCalled || !c._enabled || !c.gameObject()->activeInHierarchy()) return;
  if (typeid(c) == typeid(Transform)) return;  // the class is final
  c._enabledCalled = true;
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c._enabledCalled) return;
  c._enabledCalled = false;
  c.OnDisable();
}

void World::OnComponentEnabledChanged(Component& c) {
  ++_enableVersion;
  if (c._enabled) {
    ++_activationVersion;
    Enable(c);
  } else {
    Disable(c);
  }
}

void World::ActivateSubtree(GameObject& go) {
  if (!go._activeSelf) return;
  Ref<GameObject> keep(&go);
  for (size_t i = 0; i < go._components.size(); ++i) {
    Component& c = *go._components[i];
    if (_batchDepth > 0) {
      if (!c._awoken) _batchAwake.push_back(&c);
      continue;
    }
    RunAwake(c);
    if (!keep || !go.activeInHierarchy()) return;  // a hook deactivated it again
    Enable(c);
  }
  auto children = go._transform->_children;
  for (Transform* child : children) ActivateSubtree(*child->gameObject());
}

void World::DeactivateSubtree(GameObject& go) {
  if (!go._activeSelf) return;
  for (size_t i = 0; i < go._components.size(); ++i) Disable(*go._components[i]);
  EachSystem(Systems(), [&](System* s) { s->OnObjectDeactivated(go); });
  auto children = go._transform->_children;
  for (Transform* child : children) DeactivateSubtree(*child->gameObject());
}

void World::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
  ++_hierarchyVersion;
  bool now = go.activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now) {
    ++_activationVersion;
    ActivateSubtree(go);
  } else {
    // The object itself is now inactive; walk as if it were still active to reach what was.
    go._activeSelf = true;
    go.RefreshActiveInHierarchy();
    DeactivateSubtree(go);
    go._activeSelf = false;
    go.RefreshActiveInHierarchy();
  }
}

void World::OnHierarchyChanged(GameObject& go, bool wasActiveInHierarchy) {
  ++_hierarchyVersion;
  if (Transform* p = go._transform->parent()) go._sceneHandle = p->gameObject()->_sceneHandle;
  bool now = go.activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now) {
    ++_activationVersion;
    ActivateSubtree(go);
  } else {
    DeactivateSubtree(go);
  }
}

GameObject* World::FindByInstanceId(uint64_t id) const {
  auto it = _byInstanceId.find(id);
  return it != _byInstanceId.end() && IsAlive(it->second) ? it->second : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object* object) {
  if (object == nullptr || !IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->_doomed) return;
    std::vector<GameObject*> subtree;
    go->CollectSubtree(subtree);
    for (GameObject* g : subtree) {
      g->_doomed = true;
      for (auto& c : g->_components) c->_doomed = true;
    }
    _destroyQueue.emplace_back(go);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c) != nullptr) {
      Debug::LogError("Destroying the Transform of \"{}\" is not allowed; destroy its GameObject instead",
                      c->gameObject()->name);
      return;
    }
    if (c->_doomed) return;
    c->_doomed = true;
    _destroyQueue.emplace_back(c);
    return;
  }
  Debug::LogWarning("Destroy: object {} is neither a GameObject nor a Component", object->GetInstanceID());
}

void World::Destroy(Object* object, float delay) {
  if (object == nullptr) return;
  if (delay <= 0) {
    Destroy(object);
    return;
  }
  _delayedDestroys.push_back({Ref<Object>(object), delay});
}

void World::DestroyImmediate(GameObject* object) {
  if (object == nullptr || !IsAlive(object)) return;
  DestroyNow(*object);
  CompactObjects();
}

void World::ProcessDestroyQueue() {
  // OnDestroy hooks may destroy more; those join the end of the queue and go in the same pass.
  // The queue keeps its room from frame to frame.
  for (size_t i = 0; i < _destroyQueue.size(); ++i) {
    Object* o = _destroyQueue[i].get();
    if (o == nullptr) continue;
    // Only objects and components are queued, and the object class is final.
    if (typeid(*o) == typeid(GameObject)) {
      DestroyNow(static_cast<GameObject&>(*o));
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      DestroyComponentNow(*c);
    }
  }
  _destroyQueue.clear();
  CompactObjects();
}

void World::DestroyNow(GameObject& root) {
  ++_hierarchyVersion;
  std::vector<GameObject*> subtree;
  root.CollectSubtree(subtree);
  for (GameObject* g : subtree) {
    g->_doomed = true;
    for (auto& c : g->_components) c->_doomed = true;
  }
  if (root.activeInHierarchy()) DeactivateSubtree(root);
  for (GameObject* g : subtree) {
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component& c = *g->_components[i];
      if (c._awoken) c.OnDestroy();
    }
  }
  const std::vector<System*>& systems = Systems();  // stays whole if a hook adds a system
  for (GameObject* g : subtree) {
    for (auto& c : g->_components) {
      for (System* s : systems) s->OnComponentDestroyed(*c);
    }
  }
  if (Transform* p = root._transform->_parent) {
    auto& siblings = p->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root._transform), siblings.end());
    root._transform->_parent = nullptr;
    root._transform->InvalidateWorld();
  }
  for (GameObject* g : subtree) {
    for (auto& c : g->_components) {
      c->MarkDead();
      _deadComponents.push_back(c.get());
    }
    g->MarkDead();
    _firstDeadObject = std::min(_firstDeadObject, g->creationIndex());
    _byInstanceId.erase(g->GetInstanceID());
  }
  // The lists are swept once, when the dead objects are deleted, so tearing down many objects
  // costs one pass, not one per object. Until then the passes skip them as doomed.
  _purgePending = true;
  _objectsDirty = true;
}

void World::DestroyComponentNow(Component& c) {
  ++_hierarchyVersion;
  Disable(c);
  if (c._awoken) c.OnDestroy();
  EachSystem(Systems(), [&](System* s) { s->OnComponentDestroyed(c); });
  c.MarkDead();
  auto same = [&](Component* x) { return x == &c; };
  ForEachOrderedList([&](std::vector<Component*>& list) { std::erase_if(list, same); });
  _newComponents.erase(std::remove_if(_newComponents.begin(), _newComponents.end(), same),
                       _newComponents.end());
  _batchAwake.erase(std::remove_if(_batchAwake.begin(), _batchAwake.end(), same), _batchAwake.end());
  for (auto& tracker : _trackers) std::erase(tracker->items, &c);
  c.gameObject()->ForgetComponentLookups();
  auto& list = c.gameObject()->_components;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }),
             list.end());
}

void World::CompactObjects() {
  const uint64_t firstDead = std::exchange(_firstDeadObject, NO_DEAD_OBJECT);
  PurgeDeadComponents(firstDead);
  if (!_objectsDirty) return;
  _objectsDirty = false;
  // Move the dead out first: deleting them may not touch the live list. The objects are in
  // creation order, so the walk starts at the oldest dead one; it borrows the graveyard's room so
  // that a death needs no heap.
  std::vector<std::unique_ptr<GameObject>> graveyard = std::move(_graveyard);
  auto out = std::lower_bound(_objects.begin(), _objects.end(), firstDead,
                              [](const auto& g, uint64_t index) { return g->creationIndex() < index; });
  for (auto it = out; it != _objects.end(); ++it) {
    if (!IsAlive(it->get())) {
      graveyard.push_back(std::move(*it));
    } else {
      if (out != it) *out = std::move(*it);
      ++out;
    }
  }
  _objects.erase(out, _objects.end());
  graveyard.clear();
  if (graveyard.capacity() > _graveyard.capacity()) _graveyard = std::move(graveyard);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  Transform* root = object->transform()->root();
  std::vector<GameObject*> subtree;
  root->gameObject()->CollectSubtree(subtree);
  for (GameObject* g : subtree) g->_sceneHandle = KEEP_ACROSS_LOADS_SCENE;
}

// ---------------------------------------------------------------------------------------------
// Invokes

void World::ScheduleInvoke(Component& target, std::string_view method, float delay, float repeatRate) {
  const TypeInfo* type = target.GetTypeInfo();
  const MethodInfo* m = type != nullptr ? type->FindMethod(method) : nullptr;
  if (m == nullptr || m->arity != 0) {
    Debug::LogWarning("Invoke: \"{}\" has no method \"{}\" without parameters", type ? type->name : "?",
                      method);
    return;
  }
  const float due = Time::time() + std::max(0.0f, delay);
  _invokes.push_back({Ref<Component>(&target), std::string(method), m, due, repeatRate});
  _earliestInvoke = std::min(_earliestInvoke, due);
}

void World::CancelInvokes(const Component& target, std::string_view method) {
  for (auto& e : _invokes) {
    if (e.target.get() == &target && (method.empty() || e.name == method)) e.cancelled = true;
  }
}

bool World::IsInvoking(const Component& target, std::string_view method) const {
  return std::any_of(_invokes.begin(), _invokes.end(), [&](const InvokeEntry& e) {
    return !e.cancelled && e.target.get() == &target && (method.empty() || e.name == method);
  });
}

void World::RunInvokes() {
  const float now = Time::time();
  // Before the earliest due time no call is due, and the entries of cancelled calls and destroyed
  // targets may wait until then to go.
  if (now + 1e-6f >= _earliestInvoke) {
    float earliest = std::numeric_limits<float>::infinity();
    bool anyGone = false;
    // Calls scheduled by a call join the end and are looked at in this walk too.
    for (size_t i = 0; i < _invokes.size(); ++i) {
      InvokeEntry& e = _invokes[i];
      Component* c = e.target.get();
      if (c == nullptr) e.cancelled = true;
      if (e.cancelled) {
        anyGone = true;
        continue;
      }
      if (now + 1e-6f < e.dueTime) {
        earliest = std::min(earliest, e.dueTime);
        continue;
      }
      const MethodInfo* m = e.method;
      if (e.repeatRate > 0) {
        e.dueTime += e.repeatRate;
        earliest = std::min(earliest, e.dueTime);
      } else {
        e.cancelled = true;
        anyGone = true;
      }
      m->invoke(c, {});  // may grow the list: `e` is not used after this
    }
    _earliestInvoke = earliest;
    if (anyGone) std::erase_if(_invokes, [](const InvokeEntry& e) { return e.cancelled; });
  }

  for (auto& d : _delayedDestroys) {
    d.timeLeft -= Time::deltaTime();
    if (d.timeLeft <= 0 && d.target) Destroy(d.target.get());
  }
  std::erase_if(_delayedDestroys, [](const PendingDestroy& d) { return d.timeLeft <= 0 || !d.target; });
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void World::MergeNewComponents() {
  std::vector<Component*>& fresh = _justMerged;
  fresh.clear();
  if (_newComponents.empty()) return;
  fresh.swap(_newComponents);
  std::stable_sort(fresh.begin(), fresh.end(), OrderLess);
  // Each newcomer goes after every component that does not update after it; newcomers are few,
  // so each is put in its place instead of the list being built anew.
  auto merge = [&](std::vector<Component*>& list, uint8_t hook) {
    auto from = list.begin();
    for (Component* c : fresh) {
      if (hook != 0 && (c->_hooks & hook) == 0) continue;
      from = list.insert(std::upper_bound(from, list.end(), c, OrderLess), c) + 1;
    }
  };
  merge(_unstarted, 0);
  merge(_fixedUpdates, HOOK_FIXED_UPDATE);
  merge(_updates, HOOK_UPDATE);
  merge(_lateUpdates, HOOK_LATE_UPDATE);
}

// Component::isActiveAndEnabled without the call, for the passes' inner loops.
inline bool World::RunsNow(const Component& c) { return c._enabled && c._gameObject->_activeInHierarchy; }

void World::StartPass() {
  MergeNewComponents();
  // A waiting component starts once it is active and enabled. One that could not start at the
  // last look can start now only if an object or component became active since: without that,
  // only the components that just joined are looked at, until a Start activates something or
  // changes the waiting list; from there on every waiting component after it is looked at.
  bool lookAtAll = _startScanActivation != _activationVersion;
  if (_justMerged.empty() && !lookAtAll) return;
  _startScanActivation = _activationVersion;
  bool anyStarted = false;
  size_t from = 0;
  if (!lookAtAll) {
    for (Component* c : _justMerged) {
      if (c->_started || c->_doomed || !RunsNow(*c)) continue;
      // The waiting list is in update order, so the newcomer's place in it is found by halving.
      const auto at = static_cast<size_t>(
          std::lower_bound(_unstarted.begin(), _unstarted.end(), c, OrderLess) - _unstarted.begin());
      const size_t waiting = _unstarted.size();
      c->_started = true;
      anyStarted = true;
      c->Start();
      if (_activationVersion != _startScanActivation || _unstarted.size() != waiting) {
        lookAtAll = true;
        from = at + 1;
        break;
      }
    }
  }
  if (lookAtAll) {
    for (size_t i = from; i < _unstarted.size(); ++i) {
      Component* c = _unstarted[i];
      if (c->_started || c->_doomed || !RunsNow(*c)) continue;
      c->_started = true;
      anyStarted = true;
      c->Start();
    }
  }
  _justMerged.clear();
  if (anyStarted) std::erase_if(_unstarted, [](const Component* c) { return c->_started; });
}

void World::UpdatePass(const std::vector<Component*>& list, void (Component::*hook)()) {
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->_started || c->_doomed || !RunsNow(*c)) continue;
    (c->*hook)();
  }
}

void World::Frame(float unscaledDelta) {
  Time::State& t = Time::state();
  _inFrame = true;
  unscaledDelta = std::max(0.0f, unscaledDelta);
  t.unscaledDeltaTime = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  t.deltaTime = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startTime).count();
  ++t.frameCount;

  EachInPhase(Phase::Input, [](System* s) { s->OnInput(); });

  StartPass();
  _fixedAccumulator += t.deltaTime;
  int steps = 0;
  while (_fixedAccumulator + 1e-7f >= t.fixedDeltaTime && steps < MAX_FIXED_STEPS_PER_FRAME) {
    _fixedAccumulator -= t.fixedDeltaTime;
    ++steps;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    UpdatePass(_fixedUpdates, &Component::FixedUpdate);
    EachInPhase(Phase::FixedStep, [&](System* s) { s->OnFixedStep(t.fixedDeltaTime); });
    t.inFixedStep = false;
  }
  if (steps == MAX_FIXED_STEPS_PER_FRAME) _fixedAccumulator = std::min(_fixedAccumulator, t.fixedDeltaTime);

  StartPass();
  UpdatePass(_updates, &Component::Update);
  EachInPhase(Phase::AfterUpdate, [](System* s) { s->OnAfterUpdate(); });
  RunInvokes();

  EachInPhase(Phase::Animate, [](System* s) { s->OnAnimate(); });
  UpdatePass(_lateUpdates, &Component::LateUpdate);
  EachInPhase(Phase::AfterLateUpdate, [](System* s) { s->OnAfterLateUpdate(); });

  EachInPhase(Phase::EndOfFrame, [](System* s) { s->OnEndOfFrame(); });
  ProcessDestroyQueue();
  ActivatePendingLoads();
  _inFrame = false;

  EachInPhase(Phase::Draw, [](System* s) { s->OnDraw(); });
}

// ---------------------------------------------------------------------------------------------
// Scenes

namespace {
World::SceneBuildHook& SceneBuilder() {
  static World::SceneBuildHook build;
  return build;
}
}  // namespace

void World::SetSceneBuilder(SceneBuildHook build) { SceneBuilder() = std::move(build); }

bool World::LoadScene(std::string_view name) {
  if (!Assets::IsPlainName(name)) {
    Debug::LogError("LoadScene: \"{}\" is not a plain scene name (no folders)", name);
    return false;
  }
  if (!Assets::Exists("scenes/" + std::string(name) + ".json")) {
    Debug::LogError("LoadScene: {} not found", Assets::Path("scenes/" + std::string(name) + ".json"));
    return false;
  }
  if (_inFrame) {
    _pendingLoads.push_back({std::string(name), nullptr});
    return true;
  }
  return ActivateScene(std::string(name));
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  if (!Assets::IsPlainName(name) || !Assets::Exists("scenes/" + op->sceneName + ".json")) {
    Debug::LogError("LoadSceneAsync: {} not found", Assets::Path("scenes/" + op->sceneName + ".json"));
    op->failed = true;
    op->isDone = true;
    return op;
  }
  op->progress = 0.9f;
  _pendingLoads.push_back({op->sceneName, op});
  return op;
}

void World::ActivatePendingLoads() {
  if (_pendingLoads.empty()) return;
  std::vector<PendingLoad> waiting;
  std::vector<PendingLoad> ready;
  for (auto& p : _pendingLoads) {
    if (p.op && !p.op->allowSceneActivation) {
      waiting.push_back(std::move(p));
    } else {
      ready.push_back(std::move(p));
    }
  }
  _pendingLoads = std::move(waiting);
  for (auto& p : ready) {
    bool ok = ActivateScene(p.name);
    if (p.op) {
      p.op->failed = !ok;
      p.op->progress = 1;
      p.op->isDone = true;
      if (p.op->completed) p.op->completed();
    }
  }
}

bool World::ActivateScene(const std::string& name) {
  const std::string path = Assets::Path("scenes/" + name + ".json");
  auto json = LoadJsonFile(path);
  if (!json) return false;
  if (!json->is_object()) {
    Debug::LogError("Scene \"{}\" is malformed: {} is not a JSON object", name, path);
    return false;
  }
  EachSystem(Systems(), [&](System* s) { s->OnSceneUnloading(); });
  std::vector<GameObject*> roots;
  for (auto& go : _objects) {
    if (IsAlive(go.get()) && go->_sceneHandle != KEEP_ACROSS_LOADS_SCENE &&
        go->transform()->parent() == nullptr) {
      roots.push_back(go.get());
    }
  }
  bool wasInFrame = _inFrame;
  _inFrame = true;  // destruction requested by OnDestroy hooks waits for the queue below
  for (GameObject* r : roots) {
    if (IsAlive(r)) DestroyNow(*r);
  }
  _inFrame = wasInFrame;
  ProcessDestroyQueue();
  BlockPool::Warm(WARM_BLOCK_SIZE, WARM_BLOCKS);
  _activeSceneHandle = _nextSceneHandle++;
  _activeSceneName = name;
  if (SceneBuilder()) {
    SceneBuilder()(*json, path);
  } else {
    Debug::LogError("LoadScene: no scene loader is linked; scene \"{}\" stays empty", name);
  }
  for (auto& cb : sceneLoaded) cb(name);
  return true;
}

}  // namespace engine
