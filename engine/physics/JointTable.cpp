/*
 * Keeps a record for each enabled joint and builds its Box2D joint later, when the bodies exist.
 * Add, MarkDirty and SayGoodbye queue slots in `_dirty`; BuildPending works through the queue and
 * puts back those still waiting for a body. A joint that cannot be built is marked broken and
 * stays so until MarkDirty or a new record.
 */
#include "engine/physics/JointTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SlotList.h"

namespace engine::detail {

JointTable::JointTable(PhysicsState& state) : _state(state) {
  // A default definition is a static body at the origin without rotation, so its local points
  // equal world points.
  b2BodyDef def;
  _ground = state.world.CreateBody(&def);
}

void JointTable::Add(Joint2D& joint) {
  if (joint._record >= 0) return;
  const int index = TakeSlot(_joints, _free);
  _joints[static_cast<size_t>(index)] = JointRecord{.joint = &joint, .inUse = true};
  joint._record = index;
  _dirty.push_back(index);
}

void JointTable::Remove(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  // Box2D calls SayGoodbye only for joints lost with a body, not for this call, so the record is
  // reset by hand.
  if (rec.native != nullptr) _state.world.DestroyJoint(rec.native);
  // The slot may still be queued in `_dirty`; BuildPending skips it while unused, and Build
  // ignores a repeat once the joint is made.
  rec = JointRecord{};
  _free.push_back(joint._record);
  joint._record = -1;
}

void JointTable::MarkDirty(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  if (rec.native != nullptr) {
    _state.world.DestroyJoint(rec.native);
    rec.native = nullptr;
  }
  rec.broken = false;
  rec.connectedWasSet = false;
  rec.dirty = true;
  _dirty.push_back(joint._record);
}

bool JointTable::IsConnected(const Joint2D& joint) const {
  return joint._record >= 0 && _joints[static_cast<size_t>(joint._record)].native != nullptr;
}

void JointTable::BuildPending() {
  if (_dirty.empty()) return;
  // The loop appends to `_dirty`, so it walks a separate list. Swapping lets both keep their
  // capacity.
  _pending.swap(_dirty);
  _dirty.clear();
  for (int index : _pending) {
    JointRecord& rec = _joints[static_cast<size_t>(index)];
    if (!rec.inUse) continue;
    Build(rec);
    if (rec.inUse && rec.dirty && !rec.broken) _dirty.push_back(index);  // still waiting for a body
  }
  _pending.clear();
  std::sort(_dirty.begin(), _dirty.end());
  _dirty.erase(std::unique(_dirty.begin(), _dirty.end()), _dirty.end());
}

void JointTable::SayGoodbye(b2Joint* joint) {
  uintptr_t tag = joint->GetUserData().pointer;
  // Tags are slot plus one, so slot 0 has tag 1 and 0 means no record.
  if (tag == 0 || tag > _joints.size()) return;
  JointRecord& rec = _joints[tag - 1];
  if (!rec.inUse || rec.native != joint) return;
  rec.native = nullptr;
  // connectedWasSet stays as it is, so the next Build can tell a lost connected body from a joint
  // to the world.
  rec.dirty = true;
  _dirty.push_back(static_cast<int>(tag - 1));
}

void JointTable::Build(JointRecord& rec) {
  if (!rec.dirty || rec.broken || rec.native != nullptr) return;
  Joint2D& joint = *rec.joint;
  Rigidbody2D* own = joint.attachedRigidbody();
  b2Body* self = own != nullptr ? _state.Native(own->handle()) : nullptr;
  if (self == nullptr) return;  // waits for its body
  Rigidbody2D* connected = joint._connectedBody.get();
  if (connected == nullptr && rec.connectedWasSet) {
    rec.broken = true;  // the connected body is gone for good
    rec.dirty = false;
    return;
  }
  b2Body* other = connected != nullptr ? _state.Native(connected->handle()) : _ground;
  if (other == nullptr) return;  // waits for the connected body
  if (other == self) {
    Debug::LogWarning("{} on \"{}\" is connected to its own body; ignored", joint.GetTypeInfo()->name,
                      joint.gameObject()->name);
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  Vector3 ownScale = own->transform()->lossyScale();
  // Box2D bodies carry no scale, so it is applied here: anchor x 0.5 at scale 4 lies 2 units from
  // the body's origin.
  b2Vec2 selfAnchor = self->GetWorldPoint(b2Vec2(joint._anchor.x * ownScale.x, joint._anchor.y * ownScale.y));
  b2Vec2 otherAnchor;
  Vector3 otherScale = connected != nullptr ? connected->transform()->lossyScale() : Vector3::one();
  // A scale near zero leaves the value undivided instead of blowing it up.
  auto safeDiv = [](float a, float b) { return std::fabs(b) < EPSILON ? a : a / b; };
  if (joint._autoConfigureConnectedAnchor) {
    otherAnchor = selfAnchor;
    b2Vec2 local = connected != nullptr ? other->GetLocalPoint(selfAnchor) : selfAnchor;
    // Stored without the scale, the reverse of the branch below: local x 3 at scale 2 is kept as
    // 1.5.
    joint._connectedAnchor = connected != nullptr
                                 ? Vector2{safeDiv(local.x, otherScale.x), safeDiv(local.y, otherScale.y)}
                                 : FromB2(local);
  } else if (connected != nullptr) {
    otherAnchor = other->GetWorldPoint(
        b2Vec2(joint._connectedAnchor.x * otherScale.x, joint._connectedAnchor.y * otherScale.y));
  } else {
    otherAnchor = ToB2(joint._connectedAnchor);
  }
  b2Joint* native = joint.CreateNative(_state.world, self, other, FromB2(selfAnchor), FromB2(otherAnchor));
  if (native == nullptr) {
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  native->GetUserData().pointer = static_cast<uintptr_t>(joint._record) + 1;
  rec.native = native;
  rec.dirty = false;
  rec.connectedWasSet = connected != nullptr;
}

}  // namespace engine::detail
