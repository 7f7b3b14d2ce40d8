#pragma once
// Base of every behaviour placed on a GameObject.
//
// Lifecycle guarantees (the world drives them):
// - Awake runs once, when the component first exists on an object active in the hierarchy (for an
//   object authored inactive: on its first activation, before SetActive(true) returns). A scene or
//   template load runs every Awake of the loaded objects before any Start.
// - OnEnable/OnDisable run when the component becomes active-and-enabled or stops being so.
// - Start runs once, before the first Update, in the frame after creation at the earliest; a
//   component destroyed in its creation frame never gets Start.
// - Update/LateUpdate each frame and FixedUpdate each fixed step, for started, active-and-enabled
//   components, ordered by type execution order then creation order.
// - OnDestroy runs at the end of the frame in which Destroy was requested (only after Awake).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Delayed and repeating calls of a reflected zero-argument method, on scaled time. They keep
  // running while the object is inactive and stop when it is destroyed.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // The registered type of this component (its most derived registered class).
  const TypeInfo* GetTypeInfo() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Internal state, read by the world.
  bool awoken() const { return _awoken; }
  bool started() const { return _started; }
  bool doomed() const { return _doomed; }
  uint64_t creationIndex() const { return _creationIndex; }
  int executionOrder() const { return _executionOrder; }

 private:
  friend class World;
  friend class GameObject;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _doomed = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
  uint64_t _creationIndex = 0;
  int _executionOrder = 0;
  // The most derived type never changes once constructed; looked up on first use.
  mutable const TypeInfo* _typeInfo = nullptr;
  mutable bool _typeInfoKnown = false;
};

}  // namespace engine
