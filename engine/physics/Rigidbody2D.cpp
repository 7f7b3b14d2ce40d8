/*
 * Passes a component's settings on to its Box2D body, which is looked up through the handle on
 * each call. Most setters store the value first and then apply it if a body exists, so settings
 * made on an inactive object are kept. Velocity and pose are read from the body while there is
 * one, and otherwise from the stored velocity or the transform. Changes that disturb the body's
 * mass are marked in the body table and settled by a later flush.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"

namespace engine {
namespace {

constexpr float MIN_MASS = 0.0001f;

detail::PhysicsState& State() { return Physics2DWorld::Get().state(); }

}  // namespace

void Rigidbody2D::OnEnable() { State().bodies.Add(*this); }

void Rigidbody2D::OnDisable() {
  if (!_handle.empty()) State().bodies.Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // Setting the same type again must not reach Box2D, which would drop the body's contacts.
  if (type == _bodyType) return;
  _bodyType = type;
  if (b2Body* body = State().Native(_handle)) {
    body->SetType(detail::ToB2(type));  // contacts are rebuilt by Box2D; touching pairs carry on
    // Box2D recomputes mass from the fixtures when the type changes, so the component's own mass
    // has to be put back.
    State().bodies.MarkMassDirty(*this);
  }
}

// False means dynamic even for a static body, which therefore does not stay static.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == _simulated) return;
  _simulated = simulated;
  detail::PhysicsState& state = State();
  b2Body* body = state.Native(_handle);
  if (body == nullptr) return;
  // Must come before SetEnabled(false): disabling destroys the body's contacts, and with them the
  // way to find what was resting on it.
  if (!simulated) detail::BodyTable::WakeNeighbours(*body);
  body->SetEnabled(simulated);
  state.index.ChangedAll();
  if (!simulated) {
    // Its contacts end now, as they do for a disabled collider.
    std::vector<Ref<Collider2D>> attached;
    // Weighed against a plain loop, the copied references allow for colliders that go away while
    // contacts are being ended; each is tested before use.
    for (Collider2D* c : state.bodies.CollidersOf(_handle)) attached.emplace_back(c);
    for (const auto& c : attached) {
      if (c) state.contacts.RemoveCollider(*c);
    }
  }
}

Vector2 Rigidbody2D::velocity() const {
  const b2Body* body = State().Native(_handle);
  return body != nullptr ? detail::FromB2(body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  _velocity = velocity;
  // Box2D ignores a velocity given to a static body, so velocity() may then differ from the value
  // stored here.
  if (b2Body* body = State().Native(_handle)) body->SetLinearVelocity(detail::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  const b2Body* body = State().Native(_handle);
  return body != nullptr ? body->GetAngularVelocity() * RAD2DEG : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond;
  if (b2Body* body = State().Native(_handle)) body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (b2Body* body = State().Native(_handle)) {
    body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, and a sleeping one would hang in
    // place under the new gravity.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
  }
}

void Rigidbody2D::SetMass(float mass) {
  // With the constant as first argument, std::max also turns NaN into MIN_MASS; the drag setters
  // get 0 the same way.
  _mass = std::max(MIN_MASS, mass);
  State().bodies.MarkMassDirty(*this);
}

void Rigidbody2D::SetDrag(float drag) {
  _linearDrag = std::max(0.0f, drag);
  if (b2Body* body = State().Native(_handle)) body->SetLinearDamping(_linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = std::max(0.0f, drag);
  if (b2Body* body = State().Native(_handle)) body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (b2Body* body = State().Native(_handle)) {
    // Box2D also zeroes the angular velocity and recomputes the mass here, hence the mark that
    // follows.
    body->SetFixedRotation(freeze);
    State().bodies.MarkMassDirty(*this);
  }
}

void Rigidbody2D::SetUseFullKinematicContacts(bool full) { _useFullKinematicContacts = full; }

Vector2 Rigidbody2D::position() const {
  const b2Body* body = State().Native(_handle);
  if (body != nullptr) return detail::FromB2(body->GetPosition());
  Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
  detail::PhysicsState& state = State();
  if (b2Body* body = state.Native(_handle)) {
    // Teleport takes a whole pose, so the current angle is passed along; SetRotation likewise
    // passes the current position.
    state.bodies.Teleport(*this, detail::ToB2(position), body->GetAngle());
  } else {
    // Only x and y belong to physics; the object's depth is kept.
    transform()->SetPosition({position.x, position.y, transform()->position().z});
  }
}

float Rigidbody2D::rotation() const {
  const b2Body* body = State().Native(_handle);
  return body != nullptr ? body->GetAngle() * RAD2DEG : transform()->rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
  detail::PhysicsState& state = State();
  if (b2Body* body = state.Native(_handle)) {
    state.bodies.Teleport(*this, body->GetPosition(), degrees * DEG2RAD);
  } else {
    transform()->SetRotation(degrees);
  }
}

// Without a body the push is dropped, not saved for later, and Box2D ignores it unless the body is
// dynamic. For a mass of 2 and a step of 0.02 s, a Force of 10 adds 0.1 m/s over the step, while
// an Impulse of 10 adds 5 m/s at once.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* body = State().Native(_handle);
  if (body == nullptr) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
  } else {
    body->ApplyForceToCenter(detail::ToB2(force), true);
  }
}

// The position is a world point; a push whose line misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  b2Body* body = State().Native(_handle);
  if (body == nullptr) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulse(detail::ToB2(force), detail::ToB2(position), true);
  } else {
    body->ApplyForce(detail::ToB2(force), detail::ToB2(position), true);
  }
}

// Torque is in newton metres, or N·m·s for an impulse, with no degree conversion as for angular
// velocity.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = State().Native(_handle);
  if (body == nullptr) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyAngularImpulse(torque, true);
  } else {
    body->ApplyTorque(torque, true);
  }
}

bool Rigidbody2D::IsAwake() const {
  const b2Body* body = State().Native(_handle);
  return body != nullptr && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = State().Native(_handle)) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  // Putting a body to sleep also clears its velocities and pending forces in Box2D, so velocity()
  // reads zero afterwards.
  if (b2Body* body = State().Native(_handle)) body->SetAwake(false);
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  t.Base<Component>()
      .Field("bodyType", &Rigidbody2D::_bodyType)
      .Field("simulated", &Rigidbody2D::_simulated)
      .Field("mass", &Rigidbody2D::_mass)
      .Field("linearDrag", &Rigidbody2D::_linearDrag)
      .Field("angularDrag", &Rigidbody2D::_angularDrag)
      .Field("gravityScale", &Rigidbody2D::_gravityScale)
      .Field("freezeRotation", &Rigidbody2D::_freezeRotation)
      .Field("useFullKinematicContacts", &Rigidbody2D::_useFullKinematicContacts)
      .Method("SetIsKinematic", &Rigidbody2D::SetIsKinematic)
      .Method("SetSimulated", &Rigidbody2D::SetSimulated);
}

ENGINE_REGISTER_TYPE(Rigidbody2D)

void Rigidbody2D::LeavePhysics(detail::PhysicsState& state) {
  // Uses the state passed in instead of fetching it through Physics2DWorld::Get().
  if (!_handle.empty()) state.bodies.Remove(*this);
}

}  // namespace engine
