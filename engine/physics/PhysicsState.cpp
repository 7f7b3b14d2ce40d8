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

// The coordinator: the world and its listeners, forgetting destroyed components, and the step
// in order (sync in, flush, fluids, Box2D, sync out, kinematic contacts, contact events). Each
// job lives in a file of its own: bodies, fixtures, listeners, filtering, joints, effectors, sync.

namespace engine::detail {

PhysicsState::PhysicsState() : world(b2Vec2(0, -9.81f)), contacts(*this) {
  const ProjectSettings& settings = Project::Settings();
  world.SetGravity(ToB2(settings.gravity));
  layerMatrix = settings.collides;
  world.SetContactFilter(this);
  world.SetContactListener(&contacts);
  world.SetDestructionListener(this);
  b2BodyDef def;
  _ground = world.CreateBody(&def);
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

void PhysicsState::ForgetIgnoredPairs(const Collider2D& collider) {
  if (_ignored.empty()) return;
  const uint64_t id = collider.GetInstanceID();
  std::erase_if(_ignored, [id](const PairKey& k) { return k.a == id || k.b == id; });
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
  if (withJoints && !_dirtyJoints.empty()) {
    std::vector<int> pending;
    pending.swap(_dirtyJoints);
    for (int index : pending) {
      JointRecord& rec = _joints[static_cast<size_t>(index)];
      if (!rec.inUse) continue;
      BuildJoint(rec);
      if (rec.inUse && rec.dirty && !rec.broken) _dirtyJoints.push_back(index);  // still waiting for a body
    }
    std::sort(_dirtyJoints.begin(), _dirtyJoints.end());
    _dirtyJoints.erase(std::unique(_dirtyJoints.begin(), _dirtyJoints.end()), _dirtyJoints.end());
  }
}

void PhysicsState::Step(float dt) {
  ++steps;
  SyncIn();
  Flush(true);
  ApplyEffectors();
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
