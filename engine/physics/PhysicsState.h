#pragma once
// Internal to engine/physics: the Box2D world behind Physics2DWorld and the parts that tie it to
// components, each with one job: bodies, colliders and their fixtures, contact listeners, transform
// sync, contacts, filtering, joints and fluids. The state owns them and runs the step.
// Game code never includes this header.
//
// Ownership: every Box2D object is made and destroyed here, never during Box2D's step. Components
// hold only slot numbers and generation-checked handles.

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/BodyTable.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/EffectorSet.h"
#include "engine/physics/JointTable.h"
#include "engine/physics/ListenerCache.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/TransformSync.h"

namespace engine {
class Component;
}  // namespace engine

namespace engine::detail {

class PhysicsState final {
 public:
  PhysicsState();
  ~PhysicsState();
  PhysicsState(const PhysicsState&) = delete;
  PhysicsState& operator=(const PhysicsState&) = delete;

  // Brings new and changed colliders (and, in a step, joints) into the world. Joints are made
  // only by the step's flush, once the bodies have read their transforms. Every query asks
  // first, so the common case, nothing waiting, is settled inline.
  void Flush(bool withJoints) {
    if (colliders.HasPending() || bodies.HasPendingMass() || (withJoints && joints.HasPending())) {
      FlushPending(withJoints);
    }
  }
  void Step(float dt);
  void ForgetComponent(Component& component);

  // Lookups the parts and the components share.
  b2Body* Native(BodyHandle handle) const { return bodies.Native(handle); }
  BodySlot* Slot(BodyHandle handle) { return bodies.Slot(handle); }
  const BodySlot* Slot(BodyHandle handle) const { return bodies.Slot(handle); }
  ColliderRecord* Record(const Collider2D& collider) { return colliders.Record(collider); }
  const ColliderRecord* Record(const Collider2D& collider) const { return colliders.Record(collider); }
  static Collider2D* ColliderOf(b2Fixture* fixture) { return ColliderTable::ColliderOf(fixture); }
  // The body a collider is attached to (its rigid body's or its static holder), or nullptr.
  b2Body* BodyOf(const Collider2D& collider) const;
  Rigidbody2D* RigidbodyOf(const Collider2D& collider) const;

  int shapeCount() const { return colliders.shapeCount(); }
  int bodyCount() const { return world.GetBodyCount(); }

  // The world first: the parts use it from their construction on.
  b2World world;
  BodyTable bodies;
  ColliderTable colliders;
  ListenerCache listeners;
  TransformSync sync;
  ContactTracker contacts;
  ContactFilter filter;
  JointTable joints;
  EffectorSet effectors;
  QueryIndex index;
  int64_t steps = 0;

 private:
  void FlushPending(bool withJoints);
};

}  // namespace engine::detail
