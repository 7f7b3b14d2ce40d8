#pragma once
// Base of every 2D collider. A collider joins the simulation while it is active and enabled:
// it attaches to the nearest Rigidbody2D on its object or an ancestor, and a collider with no body
// above it is static (it follows its own transform when that moves).
//
// Guarantees:
// - Shape changes (size, offset, points, the object's scale or its pose under the body) apply from
//   the next physics step or query; a shape whose size is zero takes part in nothing until it grows.
// - Disabling, deactivating or destroying a collider ends its contacts at once: the exit hooks run
//   before the call returns (inside a contact hook: right after that hook returns).
// - Changing the trigger flag keeps a touching pair touching: it exits as one kind and enters as
//   the other at the next step.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsComponent2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Rigidbody2D;
class Physics2DWorld;
namespace detail {
class ColliderTable;
class ContactTracker;
class PhysicsState;
}  // namespace detail

class Collider2D : public PhysicsComponent2D {
 public:
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  float friction() const { return _friction; }
  void SetFriction(float friction);
  float bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  // The body this collider moves with, or nullptr for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // World-space axis-aligned box around the collider (its geometry, also while it is disabled).
  Bounds bounds() const;
  // Box2D shapes this collider has in the simulation now (0 while disabled or of zero size).
  int shapeCount() const;
  bool OverlapPoint(Vector2 point) const;
  // True while this collider and `other` are in contact (as of the last step).
  bool IsTouching(const Collider2D* other) const;

  void OnEnable() final;
  void OnDisable() final;

  static void Reflect(TypeBuilder<Collider2D>& t);

  // The pieces of the outline in the object's own space. `scale` is the object's signed world
  // scale; implementations apply it and the offset. Pieces too small for the simulation may be
  // listed: the world skips them.
  virtual void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const = 0;

 protected:
  void LeavePhysics(detail::PhysicsState& state) override;
  // Subclasses call this after any change of their geometry.
  void MarkShapeChanged();

 private:
  friend class Physics2DWorld;
  friend class detail::ColliderTable;
  friend class detail::ContactTracker;
  friend class detail::PhysicsState;

  Vector2 _offset;
  bool _isTrigger = false;
  float _friction = 0.4f;
  float _bounciness = 0;
  int _record = -1;  // slot in the world's collider table while in the simulation
};

}  // namespace engine
