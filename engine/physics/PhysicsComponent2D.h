#pragma once
// Base of the components the physics state keeps records for (colliders, rigid bodies, joints,
// effectors). When one is destroyed the state calls its LeavePhysics, which drops what the
// state holds for it, so the state needs no list of component kinds.

#include "engine/core/Component.h"

namespace engine {
namespace detail {
class PhysicsState;
}  // namespace detail

class PhysicsComponent2D : public Component {
 protected:
  friend class detail::PhysicsState;
  virtual void LeavePhysics(detail::PhysicsState& state) = 0;
};

}  // namespace engine
