#pragma once
// Base of the 2D joints. A joint links the Rigidbody2D on its own object to `connectedBody`, or to
// a fixed point of the world when there is none. Anchors are in the object's own space (scaled with
// it); the connected anchor is in the connected body's space, or in world space without one. With
// `autoConfigureConnectedAnchor` the connected anchor is placed where the own anchor is when the
// joint is made.
//
// Guarantees:
// - The joint is (re)made at the next physics step or query after it is enabled or changed, once
//   both bodies are in the simulation.
// - A joint whose connected body is destroyed breaks for good; it never falls back to the world.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsComponent2D.h"
#include "engine/serialize/Reflect.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Rigidbody2D;
namespace detail {
class JointTable;
class PhysicsState;
}  // namespace detail

class Joint2D : public PhysicsComponent2D {
 public:
  Rigidbody2D* connectedBody() const { return _connectedBody.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return _anchor; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return _connectedAnchor; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  // Whether the two linked bodies still collide with each other.
  bool enableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool enable);

  // The body on this object that the joint moves.
  Rigidbody2D* attachedRigidbody() const;
  // True while the joint acts in the simulation.
  bool isConnected() const;

  void OnEnable() final;
  void OnDisable() final;

  static void Reflect(TypeBuilder<Joint2D>& t);

 protected:
  void LeavePhysics(detail::PhysicsState& state) override;
  void MarkChanged();
  // Makes the Box2D joint between `self` and `other` (the world anchor body when not connected);
  // anchors are world points of the current poses.
  virtual b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* other, Vector2 selfAnchor,
                                Vector2 otherAnchor) = 0;

 private:
  friend class detail::PhysicsState;
  friend class detail::JointTable;

  Ref<Rigidbody2D> _connectedBody;
  Vector2 _anchor;
  Vector2 _connectedAnchor;
  bool _autoConfigureConnectedAnchor = true;
  bool _enableCollision = false;
  int _record = -1;
};

}  // namespace engine
