#pragma once
// Internal to engine/physics: which components hear a collider's contacts (the ContactListener
// hooks on its object and on its body's object), cached until components change or colliders move
// between bodies.

#include <cstdint>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace engine::detail {

class PhysicsState;
struct ColliderRecord;

class ListenerCache final {
 public:
  ListenerCache(PhysicsState& state, ColliderTable& colliders) : _state(state), _colliders(colliders) {}

  // The hooks on an object, cached until its components change.
  const ListenerList& Listeners(GameObject& object);
  // Whether anything hears the collider's contacts; brings its record's listener list up to date.
  bool HasListeners(const Collider2D& collider) {
    ColliderRecord* rec = _colliders.Record(collider);
    if (rec == nullptr) return false;
    // Asked for every touching pair in every step: while no component came or went anywhere, the
    // answer stands.
    const World& world = World::Current();
    if (rec->listenerEpoch == _epoch && rec->listenerHierarchy == world.hierarchyVersion() &&
        rec->listenerWorld == &world) {
      return rec->hasListeners;
    }
    return Refresh(collider, *rec, world);
  }
  // Whether a stay event of the collider would reach a hook with something to do: one of its
  // listeners has a stay hook and says it hears stays now. Asked in every step, after HasListeners.
  static bool WantsStay(const ColliderRecord& record);
  // Colliders changed owners or left: every record checks its list again.
  void Invalidate() { ++_epoch; }
  uint64_t epoch() const { return _epoch; }
  // A component of the object is going.
  void Forget(const GameObject& object);

 private:
  struct Entry {
    size_t components = 0;
    ListenerList listeners;
  };
  // HasListeners' answer worked out anew: most often the objects' components are as they were.
  bool Refresh(const Collider2D& collider, ColliderRecord& rec, const World& world);
  // The hooks of the collider's object and its body's object listed again.
  [[gnu::noinline]] bool Gather(ColliderRecord& rec, GameObject& own, GameObject* bodyObject, size_t ownCount,
                                size_t bodyCount);

  PhysicsState& _state;
  ColliderTable& _colliders;
  std::unordered_map<uint64_t, Entry> _cache;
  uint64_t _epoch = 1;
  ListenerList _gathered;  // scratch of HasListeners
};

}  // namespace engine::detail
