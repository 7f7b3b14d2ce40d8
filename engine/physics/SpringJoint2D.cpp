/*
 * Builds a Box2D distance joint from a length, a frequency and a damping ratio. The setters store
 * values, with negative numbers raised to 0, and call MarkChanged; the values reach Box2D only
 * when CreateNative fills a joint definition.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsGeometry.h"

namespace engine {

void SpringJoint2D::SetDistance(float distance) {
  _distance = std::max(0.0f, distance);
  MarkChanged();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
  _autoConfigureDistance = automatic;
  MarkChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
  _frequency = std::max(0.0f, hertz);
  MarkChanged();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  _dampingRatio = std::max(0.0f, ratio);
  MarkChanged();
}

b2Joint* SpringJoint2D::CreateNative(b2World& world, b2Body* self, b2Body* other, Vector2 selfAnchor,
                                     Vector2 otherAnchor) {
  // The measured distance replaces the stored one, so a value given to SetDistance survives
  // creation only with auto-configure off.
  if (_autoConfigureDistance) _distance = Vector2::Distance(selfAnchor, otherAnchor);
  b2DistanceJointDef def;
  def.bodyA = self;
  def.bodyB = other;
  def.localAnchorA = self->GetLocalPoint(detail::ToB2(selfAnchor));
  def.localAnchorB = other->GetLocalPoint(detail::ToB2(otherAnchor));
  // Anchors at the same point would give length 0; b2_linearSlop is the floor.
  def.length = std::max(_distance, b2_linearSlop);
  def.collideConnected = enableCollision();
  if (_frequency > 0) {
    // Stiffness and damping depend on both bodies' masses, so they are worked out here for this
    // pair.
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, self, other);
    // Limits this wide leave the length to the spring alone.
    def.minLength = 0;
    def.maxLength = FLT_MAX;
  } else {
    def.minLength = def.length;  // rigid
    def.maxLength = def.length;
  }
  return world.CreateJoint(&def);
}

void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& t) {
  t.Base<Joint2D>()
      .Field("distance", &SpringJoint2D::_distance)
      .Field("autoConfigureDistance", &SpringJoint2D::_autoConfigureDistance)
      .Field("frequency", &SpringJoint2D::_frequency)
      .Field("dampingRatio", &SpringJoint2D::_dampingRatio);
}

ENGINE_REGISTER_TYPE(SpringJoint2D)

}  // namespace engine
