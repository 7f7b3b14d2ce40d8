#pragma once
// A body of the 2D simulation on its object. Colliders on the object and on its children (down to
// the next body) move with it. After each physics step the body writes its object's position and
// rotation; a write to the transform by game code (a teleport, a tween, a new parent that moves)
// moves the body before the next step.
//
// Guarantees:
// - Every property can be set at any time, also before the body joins the simulation (inactive
//   object) and from contact hooks; it applies at once.
// - `mass` is the body's whole mass whatever its collider sizes (default 1).
// - Dynamic bodies fall with the world gravity times `gravityScale`; kinematic bodies move only by
//   their velocity or their transform; static bodies only by their transform.
// - A kinematic body with `useFullKinematicContacts` gets contacts with static and kinematic
//   colliders too (otherwise only with dynamic bodies).
// - Angular values are in degrees (per second).
// - Disabling the component, or deactivating its object, takes the body out of the simulation;
//   colliders left active below it act as static colliders until it comes back.

#include "engine/core/Math.h"
#include "engine/physics/PhysicsComponent2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/serialize/Reflect.h"

namespace engine {

namespace detail {
class BodyTable;
class PhysicsState;
class TransformSync;
}  // namespace detail

class Rigidbody2D final : public PhysicsComponent2D {
 public:
  RigidbodyType2D bodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  // Kinematic when true, dynamic when false.
  void SetIsKinematic(bool kinematic);
  // A body that is not simulated has no contacts and is invisible to queries; it keeps its state.
  bool simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float mass() const { return _mass; }
  // Values below 0.0001 are raised to it.
  void SetMass(float mass);
  float drag() const { return _linearDrag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);
  bool useFullKinematicContacts() const { return _useFullKinematicContacts; }
  void SetUseFullKinematicContacts(bool full);

  // The body's pose; setting it teleports the body and its transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 position);
  float rotation() const;
  void SetRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  // Empty while the body is not in the simulation.
  BodyHandle handle() const { return _handle; }

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Rigidbody2D>& t);

 private:
  void LeavePhysics(detail::PhysicsState& state) override;
  friend class detail::BodyTable;
  friend class detail::PhysicsState;
  friend class detail::TransformSync;

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _mass = 1;
  float _linearDrag = 0;
  float _angularDrag = 0.05f;
  float _gravityScale = 1;
  bool _freezeRotation = false;
  bool _useFullKinematicContacts = false;
  // Kept while there is no body, and handed to it when it is made.
  Vector2 _velocity;
  float _angularVelocity = 0;
  BodyHandle _handle;
};

}  // namespace engine
