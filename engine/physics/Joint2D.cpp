/*
 * Holds a joint's settings and reports its lifetime and changes to the joint table. Enabling adds
 * a record, disabling removes it, and each setter stores its value and then marks the record for a
 * rebuild. `_record` is the joint's slot in the table and is negative while it has none; setters
 * then only store, and the next enable picks the values up.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

void Joint2D::OnEnable() { Physics2DWorld::Get().state().joints.Add(*this); }

void Joint2D::OnDisable() {
  if (_record >= 0) Physics2DWorld::Get().state().joints.Remove(*this);
}

void Joint2D::MarkChanged() {
  if (_record >= 0) Physics2DWorld::Get().state().joints.MarkDirty(*this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  // With a record present, passing null ties the joint to the world: MarkChanged clears the
  // table's memory of the old connection, which would otherwise count as broken.
  _connectedBody = body;
  MarkChanged();
}

void Joint2D::SetAnchor(Vector2 anchor) {
  _anchor = anchor;
  MarkChanged();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
  _connectedAnchor = anchor;
  MarkChanged();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  // While this is on, each build overwrites the stored connected anchor.
  _autoConfigureConnectedAnchor = automatic;
  MarkChanged();
}

void Joint2D::SetEnableCollision(bool enable) {
  _enableCollision = enable;
  MarkChanged();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

bool Joint2D::isConnected() const {
  if (_record < 0) return false;
  return Physics2DWorld::Get().state().joints.IsConnected(*this);
}

void Joint2D::Reflect(TypeBuilder<Joint2D>& t) {
  t.Base<Component>()
      .Field("connectedBody", &Joint2D::_connectedBody)
      .Field("anchor", &Joint2D::_anchor)
      .Field("connectedAnchor", &Joint2D::_connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &Joint2D::_autoConfigureConnectedAnchor)
      .Field("enableCollision", &Joint2D::_enableCollision);
}

ENGINE_REGISTER_TYPE(Joint2D)

void Joint2D::LeavePhysics(detail::PhysicsState& state) {
  if (_record >= 0) state.joints.Remove(*this);
}

}  // namespace engine
