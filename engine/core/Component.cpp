/*
 * Answers questions about identity and activity from the GameObject that holds the component, and
 * hands enable changes and timed calls to the current World. The accessors use the owner
 * unchecked, so they work only once AttachComponent has set it, not in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name; }
const std::string& Component::tag() const { return _gameObject->tag; }
bool Component::CompareTag(std::string_view t) const { return _gameObject->tag == t; }

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  // Before attachment only the flag is stored; AttachComponent announces the component to the
  // world later.
  if (_gameObject != nullptr) World::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::Invoke(std::string_view method, float delay) {
  World::Current().ScheduleInvoke(*this, method, delay, -1);
}
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  // A rate of 0 or less becomes -1, the value Invoke passes for a single call.
  World::Current().ScheduleInvoke(*this, method, delay, repeatRate > 0 ? repeatRate : -1);
}
void Component::CancelInvoke() { World::Current().CancelInvokes(*this, {}); }
void Component::CancelInvoke(std::string_view method) { World::Current().CancelInvokes(*this, method); }
bool Component::IsInvoking(std::string_view method) const {
  return World::Current().IsInvoking(*this, method);
}

const TypeInfo* Component::GetTypeInfo() const {
  // The separate flag lets a null result be remembered too.
  if (!_typeInfoKnown) {
    _typeInfo = TypeRegistry::Get().TypeOf(*this);
    _typeInfoKnown = true;
  }
  return _typeInfo;
}

}  // namespace engine
