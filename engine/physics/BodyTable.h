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
  // Room for a busy level's rigid bodies, so that bodies appearing later do not grow the list.
  static constexpr size_t RESERVED_RIGID = 256;
  static constexpr size_t RESERVED_NEAR_TRIGGERS = 64;
  explicit BodyTable(PhysicsState& state) : _state(state) { _rigid.reserve(RESERVED_RIGID); }

  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  b2Body* Native(BodyHandle handle) const;
  BodySlot* Slot(BodyHandle handle);
  const BodySlot* Slot(BodyHandle handle) const;
  std::vector<BodySlot>& slots() { return _bodies; }
  // The slots of rigid bodies in slot order: the few bodies that can move or sleep.
  const std::vector<uint32_t>& rigidSlots() const { return _rigid; }
  // The slot whose body this is (nullptr for a body of no slot, such as the joints' anchor).
  BodySlot* SlotOfBody(b2Body& body);
  // The slot's number in the table (a handle's index).
  uint32_t IndexOf(const BodySlot& slot) const { return static_cast<uint32_t>(&slot - _bodies.data()); }

  // Mass follows the shapes: set now, or at the next flush once the body's shapes are rebuilt.
  void ApplyMass(BodySlot& slot);
  void MarkMassDirty(Rigidbody2D& rb);
  void QueueMass(BodyHandle handle);
  void ApplyPendingMass();
  bool HasPendingMass() const { return !_massDirty.empty(); }

  // A pose kept pending goes to Box2D now: anything about to read a body's Box2D pose, box or
  // fixtures calls this first. Giving it never moves the body in the broad-phase tree.
  void ApplyPendingPose(BodySlot& slot);
  void ApplyPendingPose(b2Body& body);
  // Keeps the pose pending instead (its query-index entries say so until it is given).
  void KeepPosePending(BodySlot& slot, b2Vec2 position, float angle);
  // Forgets a pending pose the caller is about to overwrite with SetTransform.
  void DropPendingPose(BodySlot& slot);
  size_t pendingPoses() const { return _pendingPoses; }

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
  std::vector<uint32_t> _rigid;
  size_t _pendingPoses = 0;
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
  if (slot == nullptr) return nullptr;
  // Whoever asks for the native body may read its pose: it gets the one its transform gave.
  if (slot->posePending) {
    BodyTable* self = const_cast<BodyTable*>(this);
    self->ApplyPendingPose(self->_bodies[handle.index]);
  }
  return slot->body;
}

inline BodySlot* BodyTable::SlotOfBody(b2Body& body) {
  const uintptr_t index = body.GetUserData().pointer;
  if (index >= _bodies.size()) return nullptr;
  BodySlot& slot = _bodies[index];
  return slot.inUse && slot.body == &body ? &slot : nullptr;
}

inline void BodyTable::ApplyPendingPose(b2Body& body) {
  if (body.GetType() != b2_staticBody || _pendingPoses == 0) return;
  // A body whose pose was given keeps its keep zone: nothing it was worked out from has changed.
  if (BodySlot* slot = SlotOfBody(body); slot != nullptr && slot->posePending) ApplyPendingPose(*slot);
}

}  // namespace engine::detail
