/*
 * Enters the effector in the physics state's effector list while it is enabled and takes it out
 * again afterwards.
 */
#include "engine/physics/BuoyancyEffector2D.h"

#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"

namespace engine {

void BuoyancyEffector2D::OnEnable() { Physics2DWorld::Get().state().effectors.Add(*this); }

// Does the same removal as LeavePhysics, which is handed the state instead of looking it up.
void BuoyancyEffector2D::OnDisable() { Physics2DWorld::Get().state().effectors.Remove(*this); }

void BuoyancyEffector2D::Reflect(TypeBuilder<BuoyancyEffector2D>& t) {
  t.Base<Component>()
      .Field("surfaceLevel", &BuoyancyEffector2D::surfaceLevel)
      .Field("density", &BuoyancyEffector2D::density)
      .Field("linearDrag", &BuoyancyEffector2D::linearDrag)
      .Field("angularDrag", &BuoyancyEffector2D::angularDrag);
}

ENGINE_REGISTER_TYPE(BuoyancyEffector2D)

void BuoyancyEffector2D::LeavePhysics(detail::PhysicsState& state) { state.effectors.Remove(*this); }

}  // namespace engine
