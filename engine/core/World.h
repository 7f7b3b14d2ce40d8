#pragma once
// The world: owner of every GameObject, the frame loop, the deferred-destruction queue, the loaded
// scenes and the modules (systems). One world is current at a time; tests make their own.
//
// Guarantees:
// - Destroy takes effect at the end of the frame (also when requested during Awake); until then the
//   object still reads alive, afterwards every Ref to it reads absent.
// - Update order is deterministic: type execution order, then creation order.
// - Loading a scene or instantiating a template runs every Awake of the new active objects before
//   returning, and before any of their Start.

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Prefab;
struct MethodInfo;

// A scene being loaded in the background; it activates once allowed and loaded.
struct AsyncOperation {
  std::string sceneName;
  bool allowSceneActivation = true;
  float progress = 0;  // 0.9 once loaded and waiting for activation, 1 when done
  bool isDone = false;
  bool failed = false;
  std::function<void()> completed;
};

class World final {
 public:
  static constexpr int KEEP_ACROSS_LOADS_SCENE = -1;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; a world becomes current when made and stops being so when destroyed.
  // Inline, as nearly every engine call reads it. Code running outside any world gets a fallback.
  static World& Current() { return s_current != nullptr ? *s_current : Fallback(); }
  static bool HasCurrent() { return s_current != nullptr; }

  // One frame of `unscaledDelta` real seconds (clamped to Time::maximumDeltaTime for game time).
  void Frame(float unscaledDelta);
  void Frames(int count, float unscaledDelta) {
    for (int i = 0; i < count; ++i) Frame(unscaledDelta);
  }
  bool inFrame() const { return _inFrame; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

  // Loading: while a batch is open, new components wait for their Awake until the batch closes,
  // so every Awake of a loaded set runs before any code sees a half-built set.
  void BeginBatch();
  void EndBatch();

  // Takes effect at the end of the current (or next) frame.
  void Destroy(Object* object);
  void Destroy(Object* object, float delay);
  // Immediate removal, for teardown and tools; game code uses Destroy.
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  // Scenes, by name: assets/scenes/NAME.json.
  // Outside a frame the load happens at once; inside a frame it happens at the end of the frame.
  bool LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return _activeSceneName; }
  int activeSceneHandle() const { return _activeSceneHandle; }
  // Called after every scene activation with the scene's name.
  std::vector<std::function<void(const std::string&)>> sceneLoaded;
  // Builds a scene file's objects into the active scene (the scene loader of serialize installs it,
  // as core cannot name the layer above it); `origin` names the file in messages.
  using SceneBuildHook = std::function<void(const Json& scene, const std::string& origin)>;
  static void SetSceneBuilder(SceneBuildHook build);

  // Lookups over live objects, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  GameObject* FindByInstanceId(uint64_t id) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : _objects) {
      if (go->doomed() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : _objects) {
      if (go->doomed() || (!includeInactive && !go->activeInHierarchy())) continue;
      for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
  }

  // Every live component of type T (derived types included), ordered like FindObjectsOfType
  // (objects in creation order, then component order), inactive and doomed ones too: callers
  // check. Kept up to date by the world from the first call on, so systems walk only what they
  // drive instead of scanning every object.
  template <class T>
  const std::vector<Component*>& TrackedComponents() {
    const auto slot = static_cast<size_t>(detail::TypeSlot<T>());
    if (slot >= _trackersBySlot.size() || _trackersBySlot[slot] == nullptr) {
      StartTracking(slot, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    Tracker& tracker = *_trackersBySlot[slot];
    if (tracker.unsorted) SortTracker(tracker);
    return tracker.items;
  }

  // Changes whenever an object gets or loses a component, is re-parented, moved among its
  // siblings, switched on or off or destroyed: lets lookups up or down the hierarchy be remembered
  // until then.
  uint64_t hierarchyVersion() const { return _hierarchyVersion; }
  // Changes whenever a component is enabled or disabled.
  uint64_t enableVersion() const { return _enableVersion; }

  // Modules.
  template <class T>
  T& GetSystem() {
    if (T* found = FindSystem<T>()) return *found;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(detail::TypeSlot<T>(), std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    const auto slot = static_cast<size_t>(detail::TypeSlot<T>());
    return slot < _systemsBySlot.size() ? static_cast<T*>(_systemsBySlot[slot]) : nullptr;
  }

  // Delayed calls by method name (Component::Invoke).
  void ScheduleInvoke(Component& target, std::string_view method, float delay, float repeatRate);
  void CancelInvokes(const Component& target, std::string_view method);
  bool IsInvoking(const Component& target, std::string_view method) const;

  // Called by GameObject/Component/Transform.
  void OnComponentAttached(Component& c);
  void OnActiveChanged(GameObject& go, bool wasActiveInHierarchy);
  void OnHierarchyChanged(GameObject& go, bool wasActiveInHierarchy);
  void OnSiblingOrderChanged() { ++_hierarchyVersion; }
  void OnComponentEnabledChanged(Component& c);

 private:
  struct PendingDestroy {
    Ref<Object> target;
    float timeLeft = 0;
  };
  struct InvokeEntry {
    Ref<Component> target;
    std::string name;
    const MethodInfo* method;  // found when scheduled; the target's type does not change
    float dueTime;
    float repeatRate;  // < 0: once
    bool cancelled = false;
  };
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };

  struct Tracker {
    bool (*matches)(const Component&) = nullptr;
    std::vector<Component*> items;
    bool unsorted = false;
    // The answer of `matches` by most derived class: it depends on nothing else.
    std::unordered_map<const std::type_info*, bool> byClass;
    bool Matches(const Component& c) {
      auto [it, fresh] = byClass.try_emplace(&typeid(c), false);
      if (fresh) it->second = matches(c);
      return it->second;
    }
  };
  void StartTracking(size_t slot, bool (*matches)(const Component&));
  void SortTracker(Tracker& tracker);
  // Drops dead components from every list that names components; runs before their memory goes.
  // `firstDead` is the creation index of the oldest object that died since the last purge.
  void PurgeDeadComponents(uint64_t firstDead);

  static World& Fallback();
  static inline World* s_current = nullptr;

  void AddSystem(int slot, std::unique_ptr<System> system);
  // The systems in priority order. Replaced, never changed, when a system is added, and the lists
  // replaced are kept until the world goes: a pass walks the list it began with, uncounted.
  const std::vector<System*>& Systems() const { return *_systemLists.back(); }
  // The frame loop's phases that call systems. Each has the systems, in priority order, whose
  // class has that phase's hook (most have only one or two), replaced and kept with the list above.
  enum class Phase : uint8_t {
    Input,
    FixedStep,
    AfterUpdate,
    Animate,
    AfterLateUpdate,
    EndOfFrame,
    Draw,
    Count
  };
  struct PhaseSystems;
  static bool HasHook(System& s, Phase phase);
  template <class F>
  void EachInPhase(Phase phase, F&& f);
  static inline bool RunsNow(const Component& c);
  void StartPass();
  void UpdatePass(const std::vector<Component*>& list, void (Component::*hook)());
  template <class F>
  void ForEachOrderedList(F&& f) {
    f(_unstarted);
    f(_fixedUpdates);
    f(_updates);
    f(_lateUpdates);
  }
  void MergeNewComponents();
  void RunAwake(Component& c);
  void Enable(Component& c);
  void Disable(Component& c);
  void ActivateSubtree(GameObject& go);
  void DeactivateSubtree(GameObject& go);
  void ProcessDestroyQueue();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void RunInvokes();
  void ActivatePendingLoads();
  bool ActivateScene(const std::string& name);
  void CompactObjects();

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::unordered_map<uint64_t, GameObject*> _byInstanceId;
  // Components by hook, each in update order: a pass walks only the components that have its
  // hook, and the start pass only those not started yet.
  std::vector<Component*> _unstarted;
  uint64_t _enableVersion = 0;  // grows at each component enable or disable
  // Grows whenever a component may have become active and enabled: an object switched on or moved
  // under an active parent, a component enabled. Switching off, moving among siblings or
  // destroying never lets a waiting component start, so the start pass does not look again then.
  uint64_t _activationVersion = 0;
  uint64_t _startScanActivation = 0;  // as of the last look at the waiting components
  std::vector<Component*> _fixedUpdates;
  std::vector<Component*> _updates;
  std::vector<Component*> _lateUpdates;
  std::vector<Component*> _newComponents;
  // The components the last merge moved into the lists, in update order, until the start pass
  // has looked at them.
  std::vector<Component*> _justMerged;
  std::vector<Component*> _batchAwake;
  int _batchDepth = 0;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<PendingDestroy> _delayedDestroys;
  std::vector<InvokeEntry> _invokes;
  // No entry is due before this (a cancelled one may name an earlier time).
  float _earliestInvoke = std::numeric_limits<float>::infinity();
  std::vector<PendingLoad> _pendingLoads;
  std::vector<std::unique_ptr<System>> _systems;
  std::vector<std::unique_ptr<const std::vector<System*>>> _systemLists;  // the last is current
  std::vector<std::unique_ptr<const PhaseSystems>> _phaseLists;  // the last is current; none: no system yet
  std::vector<System*> _systemsBySlot;
  std::vector<std::unique_ptr<Tracker>> _trackers;
  std::vector<Tracker*> _trackersBySlot;
  bool _purgePending = false;
  // What died since the last purge: up to this many components are taken out of the lists one by
  // one, more by one sweep of every list.
  static constexpr size_t FEW_DEAD_COMPONENTS = 16;
  static constexpr uint64_t NO_DEAD_OBJECT = UINT64_MAX;
  std::vector<Component*> _deadComponents;
  uint64_t _firstDeadObject = NO_DEAD_OBJECT;
  std::vector<std::unique_ptr<GameObject>> _graveyard;  // empty; kept for its room
  uint64_t _hierarchyVersion = 1;
  uint64_t _nextCreationIndex = 1;
  bool _inFrame = false;
  bool _objectsDirty = false;
  float _fixedAccumulator = 0;
  std::string _activeSceneName;
  int _activeSceneHandle = 1;
  int _nextSceneHandle = 2;
  World* _previous = nullptr;
  std::chrono::steady_clock::time_point _startTime;
};

// Free functions in the style game code reads best.
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
