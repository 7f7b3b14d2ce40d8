#pragma once
// Internal to engine/physics: the fluids, and the lift and drag they put on the dynamic bodies
// whose solid colliders touch them, applied before each Box2D step.

#include <box2d/box2d.h>

#include <vector>

namespace engine {
class BuoyancyEffector2D;
class GameObject;
}  // namespace engine

namespace engine::detail {

class PhysicsState;

class EffectorSet final {
 public:
  explicit EffectorSet(PhysicsState& state);

  void Add(BuoyancyEffector2D& effector);
  void Remove(BuoyancyEffector2D& effector);
  void Apply();
  // Whether a fluid sits on the object (its trigger contacts are read by Apply).
  bool OnObject(const GameObject& object) const;

 private:
  PhysicsState& _state;
  std::vector<BuoyancyEffector2D*> _effectors;
  // Outlines clipped each step, kept so that a steady step allocates nothing.
  std::vector<b2Vec2> _fluid;
  std::vector<b2Vec2> _piece;
  std::vector<b2Vec2> _clipped;  // ClipPolygon's scratch
};

}  // namespace engine::detail
