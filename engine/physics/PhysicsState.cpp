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

// The coordinator: the world and its parts (contacts, filter, joints, fluids), forgetting destroyed
// components, and the step in order (sync in, flush, fluids, Box2D, sync out, kinematic contacts,
// contact events). Bodies, fixtures, listeners and sync live in files of their own.

namespace engine::detail {

PhysicsState::PhysicsState()
    : world(ToB2(Project::Settings().gravity)),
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
  if (GameObject* go = component.gameObject()) _listenerCache.erase(go->GetInstanceID());
  ++_listenerEpoch;
  if (auto* physics = dynamic_cast<PhysicsComponent2D*>(&component)) physics->LeavePhysics(*this);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsState::Flush(bool withJoints) {
  for (size_t i = 0; i < _dirty.size(); ++i) {
    int index = _dirty[i];
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    rec.queued = false;
    if (rec.inUse && rec.dirty) Rebuild(index);
  }
  _dirty.clear();
  for (BodyHandle handle : _massDirty) {
    if (BodySlot* slot = Slot(handle)) ApplyMass(*slot);
  }
  _massDirty.clear();
  if (withJoints) joints.BuildPending();
}

void PhysicsState::Step(float dt) {
  ++steps;
  SyncIn();
  Flush(true);
  effectors.Apply();
  // Pairs touched since the last step (new fixtures, moved or re-typed bodies, refiltered shapes)
  // get their Box2D contacts now, so this step already evaluates them.
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  world.Step(dt, Physics2DWorld::VELOCITY_ITERATIONS, Physics2DWorld::POSITION_ITERATIONS);
  SyncOut();
  KinematicPass();
  contacts.ProcessStep(steps);
  contacts.Dispatch();
}

}  // namespace engine::detail
