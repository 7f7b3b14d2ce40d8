#pragma once
// A named object in a scene: tag, layer (0..31), its own active flag, a Transform and components.
// The world owns every GameObject; code keeps Ref<GameObject> across frames.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
struct TypeInfo;

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";

  // Creates a new active root object in the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  Transform* transform() const { return _transform; }
  int layer() const { return _layer; }
  // Values outside 0..31 are logged and ignored.
  void SetLayer(int layer);
  // Grows at each change of any object's layer: systems that file shapes by layer, and queries
  // that read layers as they run, look again only when it moves.
  static uint64_t layerChanges();

  bool activeSelf() const { return _activeSelf; }
  // Kept up to date by SetActive and re-parenting, so reading it costs nothing.
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Activation runs Awake (first time) and OnEnable of the components that become active, before
  // returning; deactivation runs OnDisable.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // The scene handle this object belongs to (the world's keep-across-loads scene after
  // DontDestroyOnLoad).
  int sceneHandle() const { return _sceneHandle; }
  bool doomed() const { return _doomed; }
  // Order of creation among all objects of the world.
  uint64_t creationIndex() const { return _creationIndex; }

  template <class T>
  T* AddComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  // Adds a component by registered type; nullptr (and a log line) for unknown or abstract types.
  Component* AddComponent(const TypeInfo& type);
  Component* AttachComponent(std::unique_ptr<Component> component);

  // Which components match a requested type is remembered per type until a component is added or
  // removed, so a repeated lookup compares small integers; a base class or interface still finds
  // derived types.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(Lookup<T>().first);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T* t) { out.push_back(t); });
    return out;
  }
  // Calls `f(T*)` for each component of type T in order, without building a list. `f` must not
  // add or remove components of this object.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    const LookupEntry e = Lookup<T>();  // a copy: `f` may look up other types
    if (e.first == nullptr) return;
    if (e.overflow) {
      for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) f(t);
      }
      return;
    }
    for (uint64_t bits = e.mask; bits != 0; bits &= bits - 1) {
      Component* c = _components[static_cast<size_t>(__builtin_ctzll(bits))].get();
      if constexpr (std::is_base_of_v<Component, T>) {
        f(static_cast<T*>(c));
      } else {
        f(dynamic_cast<T*>(c));
      }
    }
  }
  // Depth-first, self first, children in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each ancestor.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  Component* GetComponentByTypeName(std::string_view typeName) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // First active object with this name or tag, in creation order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class SceneBuilder;
  GameObject();

  void CollectSubtree(std::vector<GameObject*>& out);
  // Recomputes the cached hierarchy activity of this object and everything below it.
  void RefreshActiveInHierarchy();
  void ForgetComponentLookups() { _lookup.clear(); }

  static constexpr size_t LOOKUP_ROOM = 16;
  struct LookupEntry {
    int slot = 0;
    void* first = nullptr;  // the first match, already cast to the requested type
    uint64_t mask = 0;      // bit i: component i matches
    bool overflow = false;  // more components than bits: walk them all
  };
  template <class T>
  const LookupEntry& Lookup() const {
    const int slot = detail::TypeSlot<T>();
    for (const LookupEntry& e : _lookup) {
      if (e.slot == slot) return e;
    }
    LookupEntry e;
    e.slot = slot;
    e.overflow = _components.size() > 64;
    for (size_t i = 0; i < _components.size(); ++i) {
      if (auto* t = dynamic_cast<T*>(_components[i].get())) {
        if (e.first == nullptr) e.first = t;
        if (i < 64) e.mask |= uint64_t{1} << i;
      }
    }
    _lookup.push_back(e);
    return _lookup.back();
  }

  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _doomed = false;
  mutable std::vector<LookupEntry> _lookup;
  int _sceneHandle = 0;
  uint64_t _creationIndex = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (int i = 0; i < _transform->childCount(); ++i) {
    if (T* t = _transform->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (int i = 0; i < _transform->childCount(); ++i) {
    for (T* t : _transform->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
      out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = _transform; t != nullptr; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
