#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/Rigidbody2D.h"

// The coordinator: the world and its parts, forgetting destroyed components, and the step in
// order (sync in, flush, fluids, Box2D, sync out, kinematic contacts, contact events).

namespace engine::detail {

PhysicsState::PhysicsState()
    : world(ToB2(Project::Settings().gravity)),
      bodies(*this),
      colliders(*this),
      listeners(*this, colliders),
      sync(*this),
      contacts(*this),
      filter(*this),
      joints(*this),
      effectors(*this) {
  world.SetContactFilter(&filter);
  world.SetContactListener(&contacts);
  world.SetDestructionListener(&joints);
}

PhysicsState::~PhysicsState() {
  world.SetContactListener(nullptr);
  world.SetDestructionListener(nullptr);
  world.SetContactFilter(nullptr);
}

void PhysicsState::ForgetComponent(Component& component) {
  if (GameObject* go = component.gameObject()) listeners.Forget(*go);
  listeners.Invalidate();
  if (auto* physics = dynamic_cast<PhysicsComponent2D*>(&component)) physics->LeavePhysics(*this);
}

b2Body* PhysicsState::BodyOf(const Collider2D& collider) const {
  const ColliderRecord* rec = Record(collider);
  return rec != nullptr ? Native(rec->owner) : nullptr;
}

Rigidbody2D* PhysicsState::RigidbodyOf(const Collider2D& collider) const {
  const ColliderRecord* rec = Record(collider);
  const BodySlot* slot = rec != nullptr ? Slot(rec->owner) : nullptr;
  return slot != nullptr ? slot->rigidbody : nullptr;
}

void PhysicsState::FlushPending(bool withJoints) {
  colliders.RebuildPending();
  bodies.ApplyPendingMass();
  if (withJoints) joints.BuildPending();
}

void PhysicsState::Step(float dt) {
  ++steps;
  sync.ReadIn();
  Flush(true);
  effectors.Apply();
  filter.RefreshWatched();
  // Pairs touched since the last step (new fixtures, moved or re-typed bodies, refiltered shapes)
  // get their Box2D contacts now, so this step already evaluates them.
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  sync.SettleContacted();
  world.Step(dt, Physics2DWorld::VELOCITY_ITERATIONS, Physics2DWorld::POSITION_ITERATIONS);
  sync.WriteOut();
  sync.KinematicPass();
  contacts.ProcessStep(steps);
  contacts.Dispatch();
}

}  // namespace engine::detail
