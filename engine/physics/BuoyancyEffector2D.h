#pragma once
// A fluid: every trigger collider on this object becomes a body of fluid whose surface is the
// horizontal line `surfaceLevel` above the object's position (scaled with the object). Each step,
// a dynamic body touching the fluid is pushed up by the weight of the fluid its colliders displace
// below the surface (density × submerged area × gravity × the body's gravity scale, at the
// submerged centroid) and slowed by the drags in proportion to how much of it is under water.
// A body's density is its mass over its colliders' area, so it floats with the fraction
// (body density / fluid density) under the surface.
//
// The fields are read every step.

#include "engine/physics/PhysicsComponent2D.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class BuoyancyEffector2D final : public PhysicsComponent2D {
 public:
  float surfaceLevel = 0;
  float density = 2;
  float linearDrag = 1;  // per second, on the submerged part
  float angularDrag = 1;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<BuoyancyEffector2D>& t);

 private:
  void LeavePhysics(detail::PhysicsState& state) override;
};

}  // namespace engine
