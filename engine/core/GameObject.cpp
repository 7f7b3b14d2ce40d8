/*
 * Keeps an object's layer, activity and component list, and finds objects or components by name,
 * tag or type name. Activity and component changes follow one order: the object's own state and
 * caches are brought up to date first, then the world is told, so code it runs in response sees
 * the new state. The static finders scan the world's whole object list on each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// Room for the lookups of a typical object, so that a first lookup of another type during play
// does not allocate.
GameObject::GameObject() { _lookup.reserve(LOOKUP_ROOM); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateGameObject(std::move(name), parent);
}

namespace {
uint64_t g_layerChanges = 0;
}  // namespace

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogWarning("GameObject \"{}\": layer {} is outside 0..31", name, layer);
    return;
  }
  // Setting the same layer again leaves the counter still, so its watchers do not look again for
  // nothing.
  if (layer != _layer) ++g_layerChanges;
  _layer = layer;
}

uint64_t GameObject::layerChanges() { return g_layerChanges; }

void GameObject::RefreshActiveInHierarchy() {
  // Children depend only on their parent's value and their own flag, so an unchanged object
  // ends the walk. A list instead of recursion: a chain may be many thousands deep.
  std::vector<GameObject*> pending{this};
  while (!pending.empty()) {
    GameObject* go = pending.back();
    pending.pop_back();
    const Transform* parent = go->_transform->parent();
    const bool now = go->_activeSelf && (parent == nullptr || parent->gameObject()->_activeInHierarchy);
    if (now == go->_activeInHierarchy) continue;
    // Stored before the children are queued, because each child reads it from its parent. If a
    // child's own flag is off, it was inactive already, so its subtree is not walked.
    go->_activeInHierarchy = now;
    for (Transform* child : go->_transform->children()) pending.push_back(child->gameObject());
  }
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Taken before the flag changes, so the world can tell a real change from none: under an
  // inactive parent the object is inactive both before and after.
  bool was = activeInHierarchy();
  _activeSelf = active;
  RefreshActiveInHierarchy();
  World::Current().OnActiveChanged(*this, was);
}

// Takes ownership; the returned pointer stays valid when the vector grows, since only the
// unique_ptr moves.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->_gameObject = this;
  // A component added to an object already marked doomed shares its fate.
  if (_doomed) raw->_doomed = true;
  _components.push_back(std::move(component));
  // Remembered lookups, including misses, would hide the new component. Cleared before the world
  // is told, as code run from there may call GetComponent.
  _lookup.clear();
  World::Current().OnComponentAttached(*raw);
  return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.createComponent) {
    Debug::LogError("AddComponent: \"{}\" is not a component that can be created", type.name);
    return nullptr;
  }
  return AttachComponent(type.createComponent());
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  const TypeInfo* wanted = TypeRegistry::Get().Find(typeName);
  if (wanted == nullptr) return nullptr;
  for (const auto& c : _components) {
    const TypeInfo* t = c->GetTypeInfo();
    // Unregistered components have no type and are passed over; a derived type matches its base,
    // and the earliest attached match wins.
    if (t != nullptr && t->IsA(*wanted)) return c.get();
  }
  return nullptr;
}

// Appends each parent before its children and does not clear `out` first.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (Transform* child : _transform->children()) child->gameObject()->CollectSubtree(out);
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& go : World::Current().objects()) {
    // Hierarchy activity decides, so an object under an inactive parent is not found even when its
    // own flag is on.
    if (IsAlive(go.get()) && go->name == name && go->activeInHierarchy()) return go.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& go : World::Current().objects()) {
    if (IsAlive(go.get()) && go->tag == tag && go->activeInHierarchy()) return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& go : World::Current().objects()) {
    if (IsAlive(go.get()) && go->tag == tag && go->activeInHierarchy()) out.push_back(go.get());
  }
  return out;
}

}  // namespace engine
