#pragma once
// A named object in a scene: tag, layer (0..31), its own active flag, a Transform and components.
// The world owns every GameObject; code keeps Ref<GameObject> across frames.

#include <memory>
#include <string>
#include <string_view>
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

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  // Activation runs Awake (first time) and OnEnable of the components that become active, before
  // returning; deactivation runs OnDisable.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // The scene handle this object belongs to (the world's keep-across-loads scene after
  // DontDestroyOnLoad).
  int sceneHandle() const { return _sceneHandle; }
  bool doomed() const { return _doomed; }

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

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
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

  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  bool _activeSelf = true;
  bool _doomed = false;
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
