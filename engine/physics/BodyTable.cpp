/*
 * Keeps Box2D bodies in reusable slots and ties each one to a Rigidbody2D or, when there is none,
 * to the object whose colliders it holds. Components and queues keep handles, and a lookup yields
 * a slot only while the handle's generation still matches. Poses pass from transform to body on
 * creation and from body to transform on a teleport. Mass and pending poses can wait, so their
 * flags, counter and query-index marks have to change together.
 */
#include "engine/physics/BodyTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SlotList.h"

namespace engine::detail {

// Takes the slot reference only after TakeSlot, which may grow the table and move its slots. The
// slot starts out synced to the body's present pose, and the body's user data carries the slot
// index that SlotOfBody reads back. A null `rb` makes a holder.
BodyHandle BodyTable::Allocate(b2Body* body, Rigidbody2D* rb, GameObject* object) {
  const uint32_t index = TakeSlot(_bodies, _free);
  BodySlot& slot = _bodies[index];
  slot.body = body;
  slot.inUse = true;
  slot.rigidbody = rb;
  slot.object = object;
  slot.transform = object->transform();
  slot.colliders.clear();
  slot.massDirty = false;
  Transform* t = slot.transform;
  slot.syncedStamp = t->changeStamp();
  slot.syncedPosition = body->GetPosition();
  slot.syncedAngle = body->GetAngle();
  body->GetUserData().pointer = index;
  if (rb != nullptr) {
    // Inserting at the lower bound keeps the list in slot order: 4 added to {2, 7} gives {2, 4,
    // 7}. Free relies on that order for its binary search.
    _rigid.insert(std::lower_bound(_rigid.begin(), _rigid.end(), index), index);
    // Room for the triggers around a body in a crowded spot, kept with the slot when it is freed,
    // so that listing them in a steady frame does not allocate.
    slot.nearTriggers.reserve(RESERVED_NEAR_TRIGGERS);
  }
  return BodyHandle{index, slot.generation};
}

void BodyTable::Free(BodyHandle handle) {
  BodySlot& slot = _bodies[handle.index];
  if (slot.rigidbody != nullptr) {
    auto at = std::lower_bound(_rigid.begin(), _rigid.end(), handle.index);
    if (at != _rigid.end() && *at == handle.index) _rigid.erase(at);
  }
  if (slot.posePending) --_pendingPoses;
  std::vector<uint32_t> keptStorage = std::move(slot.nearTriggers);  // for the slot's next body
  // The raised generation makes every handle given out for the old body fail in Slot, even after
  // the index is reused.
  slot = BodySlot{.generation = slot.generation + 1};
  slot.nearTriggers = std::move(keptStorage);
  slot.nearTriggers.clear();
  _free.push_back(handle.index);
}

// Does nothing if the component already has a live body. Transform and component angles are in
// degrees, Box2D's in radians.
void BodyTable::Add(Rigidbody2D& rb) {
  if (Native(rb._handle) != nullptr) return;
  GameObject* go = rb.gameObject();
  Transform* t = go->transform();
  Vector3 p = t->position();
  b2BodyDef def;
  def.type = ToB2(rb._bodyType);
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * DEG2RAD;
  def.linearVelocity = ToB2(rb._velocity);
  def.angularVelocity = rb._angularVelocity * DEG2RAD;
  def.linearDamping = rb._linearDrag;
  def.angularDamping = rb._angularDrag;
  def.gravityScale = rb._gravityScale;
  def.fixedRotation = rb._freezeRotation;
  def.enabled = rb._simulated;
  b2Body* body = _state.world.CreateBody(&def);
  rb._handle = Allocate(body, &rb, go);
  ApplyMass(_bodies[rb._handle.index]);
  // Colliders on this object or below it may now have a nearer body than the one they hang on, so
  // they are looked at again.
  _state.colliders.MarkSubtreeDirty(*go);
}

void BodyTable::Remove(Rigidbody2D& rb) {
  BodySlot* slot = Slot(rb._handle);
  if (slot == nullptr) {
    rb._handle = {};
    return;
  }
  b2Body* body = slot->body;
  // Saved while the body still exists: a later Add starts the new body with these velocities.
  rb._velocity = FromB2(body->GetLinearVelocity());
  rb._angularVelocity = body->GetAngularVelocity() * RAD2DEG;
  _state.colliders.DetachAll(*slot);
  // Must come before DestroyBody, which takes the contact list with it; sleeping neighbours would
  // otherwise stay asleep with their support gone.
  WakeNeighbours(*body);
  _state.world.DestroyBody(body);  // its joints say goodbye, its touching contacts end
  Free(rb._handle);
  rb._handle = {};
}

void BodyTable::ApplyMass(BodySlot& slot) {
  slot.massDirty = false;
  b2Body* body = slot.body;
  if (slot.rigidbody == nullptr || body->GetType() != b2_dynamicBody) return;
  // Starts again from the shapes' own mass, so repeated calls do not scale an already scaled
  // inertia.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float mass = std::max(0.0001f, slot.rigidbody->_mass);
  if (data.mass > 0) {
    // Inertia grows linearly with mass: shapes giving mass 4 and inertia 2, with a wanted mass of
    // 2, end with inertia 1. The centre of mass stays where the shapes put it.
    data.I *= mass / data.mass;
  } else {
    data.center.SetZero();
    data.I = 0;
  }
  data.mass = mass;
  body->SetMassData(&data);
}

// Applies the mass at once, unlike QueueMass.
void BodyTable::MarkMassDirty(Rigidbody2D& rb) {
  if (BodySlot* slot = Slot(rb._handle)) ApplyMass(*slot);
}

// The flag keeps a body from being queued twice; ApplyMass clears it. Holders are left out, having
// no mass of their own.
void BodyTable::QueueMass(BodyHandle handle) {
  BodySlot* slot = Slot(handle);
  if (slot == nullptr || slot->rigidbody == nullptr || slot->massDirty) return;
  slot->massDirty = true;
  _massDirty.push_back(handle);
}

void BodyTable::ApplyPendingMass() {
  for (BodyHandle handle : _massDirty) {
    // A body removed since it was queued no longer resolves and is skipped.
    if (BodySlot* slot = Slot(handle)) ApplyMass(*slot);
  }
  _massDirty.clear();
}

std::vector<Collider2D*> BodyTable::CollidersOf(BodyHandle handle) const {
  std::vector<Collider2D*> out;
  if (const BodySlot* slot = Slot(handle)) {
    for (int index : slot->colliders) out.push_back(_state.colliders.RecordAt(index).collider);
  }
  return out;
}

void BodyTable::Teleport(Rigidbody2D& rb, b2Vec2 position, float angle) {
  BodySlot* slot = Slot(rb._handle);
  if (slot == nullptr) return;
  slot->body->SetTransform(position, angle);
  _state.index.ChangedAll();
  if (slot->body->GetType() != b2_staticBody) slot->body->SetAwake(true);
  Transform* t = slot->object->transform();
  t->SetPosition({position.x, position.y, t->position().z});
  t->SetRotation(angle * RAD2DEG);
  // Read after both transform writes, so that they do not look like a new move to be copied back
  // to the body. The collider records below get their stamps for the same reason.
  slot->syncedStamp = t->changeStamp();
  slot->syncedPosition = position;
  slot->syncedAngle = angle;
  for (int index : slot->colliders) {
    ColliderRecord& rec = _state.colliders.RecordAt(index);
    rec.stamp = rec.transform->changeStamp();
  }
}

void BodyTable::ApplyPendingPose(BodySlot& slot) {
  slot.keepZoneValid = false;  // callers change the pose or the fixtures next
  // Box2D ignores re-placing during its step; the pose then waits for the step's end.
  if (!slot.posePending || _state.world.IsLocked()) return;
  // Clears the flag, the count and the index marks but leaves the pending position and angle,
  // which the next line still needs.
  DropPendingPose(slot);
  slot.body->SetTransform(slot.pendingPosition, slot.pendingAngle);
  for (int index : slot.colliders) {
    for (uint32_t entry : _state.colliders.RecordAt(index).entries) _state.index.Moved(entry);
  }
}

// Only the first call counts the slot and marks its entries; later calls just replace the pose, so
// the last one wins.
void BodyTable::KeepPosePending(BodySlot& slot, b2Vec2 position, float angle) {
  if (!slot.posePending) {
    slot.posePending = true;
    ++_pendingPoses;
    for (int index : slot.colliders) {
      for (uint32_t entry : _state.colliders.RecordAt(index).entries)
        _state.index.SetPosePending(entry, true);
    }
  }
  slot.pendingPosition = position;
  slot.pendingAngle = angle;
}

void BodyTable::DropPendingPose(BodySlot& slot) {
  // Without this check a second drop would take the unsigned count below zero.
  if (!slot.posePending) return;
  slot.posePending = false;
  --_pendingPoses;
  for (int index : slot.colliders) {
    for (uint32_t entry : _state.colliders.RecordAt(index).entries) _state.index.SetPosePending(entry, false);
  }
}

void BodyTable::WakeNeighbours(b2Body& body) {
  // Box2D also lists pairs whose bounding boxes merely overlap, so a body close by may be woken
  // too.
  for (b2ContactEdge* e = body.GetContactList(); e != nullptr; e = e->next) {
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  }
}

// Starts at the collider's own object and goes up to the root. A Rigidbody2D without a live body
// is passed over, and the search goes on above it.
BodyHandle BodyTable::FindBodyAbove(const Collider2D& collider) const {
  for (const Transform* t = collider.transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb != nullptr && Native(rb->_handle) != nullptr) {
        return rb->_handle;
      }
    }
  }
  return {};
}

BodyHandle BodyTable::HolderFor(GameObject& object) {
  auto it = _holders.find(object.GetInstanceID());
  // The map stores only the index; the current generation is right because DestroyHolder erases
  // the entry before the slot is freed.
  if (it != _holders.end()) return BodyHandle{it->second, _bodies[it->second].generation};
  Transform* t = object.transform();
  Vector3 p = t->position();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * DEG2RAD;
  BodyHandle handle = Allocate(_state.world.CreateBody(&def), nullptr, &object);
  _holders[object.GetInstanceID()] = handle.index;
  return handle;
}

void BodyTable::DestroyHolder(BodySlot& slot) {
  // Needs `slot.object`, which Free resets, so the map entry goes first.
  _holders.erase(slot.object->GetInstanceID());
  const uint32_t index = IndexOf(slot);
  const uint32_t generation = slot.generation;
  _state.world.DestroyBody(slot.body);
  Free(BodyHandle{index, generation});
}

}  // namespace engine::detail
