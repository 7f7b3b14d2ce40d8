/*
 * Builds the Box2D revolute joint for a hinge, turning the two world anchors into points local to
 * each body.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsGeometry.h"

namespace engine {

b2Joint* HingeJoint2D::CreateNative(b2World& world, b2Body* self, b2Body* other, Vector2 selfAnchor,
                                    Vector2 otherAnchor) {
  b2RevoluteJointDef def;
  def.bodyA = other;
  def.bodyB = self;
  def.localAnchorA = other->GetLocalPoint(detail::ToB2(otherAnchor));
  def.localAnchorB = self->GetLocalPoint(detail::ToB2(selfAnchor));
  // The current relative angle counts as the joint's zero: self at 30 degrees and other at 10 give
  // 20, in radians here.
  def.referenceAngle = self->GetAngle() - other->GetAngle();
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) { t.Base<Joint2D>(); }

ENGINE_REGISTER_TYPE(HingeJoint2D)

}  // namespace engine
