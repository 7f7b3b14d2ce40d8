// Physics state, joints: records and the Box2D joints built from them.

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

namespace engine::detail {

// Does nothing for a joint that already has a record. `_record` is an index into `_joints`, or -1
// for none, and freed indices are reused before the list grows.
void PhysicsState::AddJoint(Joint2D& joint) {
  if (joint._record >= 0) return;
  int index;
  if (!_freeJoints.empty()) {
    index = _freeJoints.back();
    _freeJoints.pop_back();
  } else {
    index = static_cast<int>(_joints.size());
    _joints.emplace_back();
  }
  _joints[static_cast<size_t>(index)] = JointRecord{.joint = &joint, .inUse = true};
  joint._record = index;
  _dirtyJoints.push_back(index);
}

void PhysicsState::RemoveJoint(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  // Box2D does not call SayGoodbye for a joint destroyed directly, so the record is reset here by
  // hand.
  if (rec.native != nullptr) world.DestroyJoint(rec.native);
  rec = JointRecord{};
  _freeJoints.push_back(joint._record);
  joint._record = -1;
}

void PhysicsState::MarkJointDirty(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  if (rec.native != nullptr) {
    world.DestroyJoint(rec.native);
    rec.native = nullptr;
  }
  rec.broken = false;
  // With this cleared, an empty connected body means the ground again instead of a lost body.
  // Clearing `broken` likewise gives a failed joint another try.
  rec.connectedWasSet = false;
  rec.dirty = true;
  _dirtyJoints.push_back(joint._record);
}

bool PhysicsState::IsJointConnected(const Joint2D& joint) const {
  return joint._record >= 0 && _joints[static_cast<size_t>(joint._record)].native != nullptr;
}

// Box2D's notice that a joint is going along with one of its bodies. Box2D frees it, so the
// pointer is just dropped and the record queued for rebuilding. `connectedWasSet` is kept, so
// BuildJoint can tell a lost body from the ground.
void PhysicsState::SayGoodbye(b2Joint* joint) {
  uintptr_t tag = joint->GetUserData().pointer;
  if (tag == 0 || tag > _joints.size()) return;
  JointRecord& rec = _joints[tag - 1];
  if (!rec.inUse || rec.native != joint) return;
  rec.native = nullptr;
  rec.dirty = true;
  _dirtyJoints.push_back(static_cast<int>(tag - 1));
}

void PhysicsState::BuildJoint(JointRecord& rec) {
  // An index can be queued twice; the second visit stops here because the first cleared `dirty`.
  if (!rec.dirty || rec.broken || rec.native != nullptr) return;
  Joint2D& joint = *rec.joint;
  Rigidbody2D* own = joint.attachedRigidbody();
  b2Body* self = own != nullptr ? Native(own->handle()) : nullptr;
  // The record stays dirty, so a later call can still build it.
  if (self == nullptr) return;  // waits for its body
  Rigidbody2D* connected = joint._connectedBody.get();
  if (connected == nullptr && rec.connectedWasSet) {
    rec.broken = true;  // the connected body is gone for good
    rec.dirty = false;
    return;
  }
  b2Body* other = connected != nullptr ? Native(connected->handle()) : _ground;
  if (other == nullptr) return;  // waits for the connected body
  if (other == self) {
    Debug::LogWarning("{} on \"{}\" is connected to its own body; ignored", joint.GetTypeInfo()->name,
                      joint.gameObject()->name);
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  Vector3 ownScale = own->transform()->lossyScale();
  // Box2D bodies carry no scale, so it is applied here: anchor (0.5, 0) at scale (2, 1) becomes
  // (1, 0) in body space.
  b2Vec2 selfAnchor = self->GetWorldPoint(b2Vec2(joint._anchor.x * ownScale.x, joint._anchor.y * ownScale.y));
  b2Vec2 otherAnchor;
  Vector3 otherScale = connected != nullptr ? connected->transform()->lossyScale() : Vector3::one();
  // A scale near zero leaves the value undivided instead of blowing it up.
  auto safeDiv = [](float a, float b) { return std::fabs(b) < EPSILON ? a : a / b; };
  if (joint._autoConfigureConnectedAnchor) {
    otherAnchor = selfAnchor;
    b2Vec2 local = connected != nullptr ? other->GetLocalPoint(selfAnchor) : selfAnchor;
    // Stored with the scale divided out, to match the branch below that multiplies it in: local 3
    // at scale 2 is kept as 1.5.
    joint._connectedAnchor = connected != nullptr
                                 ? Vector2{safeDiv(local.x, otherScale.x), safeDiv(local.y, otherScale.y)}
                                 : FromB2(local);
  } else if (connected != nullptr) {
    otherAnchor = other->GetWorldPoint(
        b2Vec2(joint._connectedAnchor.x * otherScale.x, joint._connectedAnchor.y * otherScale.y));
  } else {
    // Without a connected body, the connected anchor is a world position.
    otherAnchor = ToB2(joint._connectedAnchor);
  }
  b2Joint* native = joint.CreateNative(world, self, other, FromB2(selfAnchor), FromB2(otherAnchor));
  if (native == nullptr) {
    // No further attempt is made until MarkJointDirty clears this.
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  // Shifted by one so that 0 can mean untagged; SayGoodbye subtracts it again.
  native->GetUserData().pointer = static_cast<uintptr_t>(joint._record) + 1;
  rec.native = native;
  rec.dirty = false;
  rec.connectedWasSet = connected != nullptr;
}

}  // namespace engine::detail
