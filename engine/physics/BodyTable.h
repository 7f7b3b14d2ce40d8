#pragma once
// Internal to engine/physics: the Box2D bodies, one per enabled Rigidbody2D plus a static holder
// per object whose colliders have no body above them. Components hold generation-checked handles
// to the slots, so a stale handle never reaches a reused slot.

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

class PhysicsState;

class BodyTable final {
 public:
  explicit BodyTable(PhysicsState& state) : _state(state) {}

  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  b2Body* Native(BodyHandle handle) const;
  BodySlot* Slot(BodyHandle handle);
  const BodySlot* Slot(BodyHandle handle) const;
  std::vector<BodySlot>& slots() { return _bodies; }
  // The slot's number in the table (a handle's index).
  uint32_t IndexOf(const BodySlot& slot) const { return static_cast<uint32_t>(&slot - _bodies.data()); }

  // Mass follows the shapes: set now, or at the next flush once the body's shapes are rebuilt.
  void ApplyMass(BodySlot& slot);
  void MarkMassDirty(Rigidbody2D& rb);
  void QueueMass(BodyHandle handle);
  void ApplyPendingMass();

  // Box2D leaves sleeping bodies asleep when the shapes they touch change or go; this wakes the
  // bodies in contact with `body`.
  static void WakeNeighbours(b2Body& body);
  // Puts the body (and its transform) at a pose now.
  void Teleport(Rigidbody2D& rb, b2Vec2 position, float angle);
  std::vector<Collider2D*> CollidersOf(BodyHandle handle) const;

  // The nearest enabled body on the collider's object or an ancestor (empty: none).
  BodyHandle FindBodyAbove(const Collider2D& collider) const;
  // The static holder of the object's body-less colliders, made on first use.
  BodyHandle HolderFor(GameObject& object);
  // A holder whose last collider left.
  void DestroyHolder(BodySlot& slot);

 private:
  BodyHandle Allocate(b2Body* body, Rigidbody2D* rb, GameObject* object);
  void Free(BodyHandle handle);

  PhysicsState& _state;
  std::vector<BodySlot> _bodies;
  std::vector<uint32_t> _free;
  std::unordered_map<uint64_t, uint32_t> _holders;  // object instance id -> static holder slot
  std::vector<BodyHandle> _massDirty;
};

inline BodySlot* BodyTable::Slot(BodyHandle handle) {
  if (handle.index >= _bodies.size()) return nullptr;
  BodySlot& slot = _bodies[handle.index];
  return slot.inUse && slot.generation == handle.generation ? &slot : nullptr;
}

inline const BodySlot* BodyTable::Slot(BodyHandle handle) const {
  return const_cast<BodyTable*>(this)->Slot(handle);
}

inline b2Body* BodyTable::Native(BodyHandle handle) const {
  const BodySlot* slot = Slot(handle);
  return slot != nullptr ? slot->body : nullptr;
}

}  // namespace engine::detail
