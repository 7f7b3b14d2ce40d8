#pragma once
// What a collision hook receives. Seen from the receiving object: `collider` is the other collider,
// `otherCollider` the receiver's own; contact normals point from the other collider towards the
// receiver's (a body landing on the ground sees an upward normal). All links are weak, so a copy
// kept across frames never dangles.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class GameObject;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;        // from the other collider towards the receiver's
  float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;       // the other collider's body; absent for a static collider
  Ref<Rigidbody2D> otherRigidbody;  // the receiver's body
  Ref<GameObject> gameObject;       // the other collider's object
  Ref<Transform> transform;
  std::vector<ContactPoint2D> contacts;  // empty on exit
  // Velocity of the other body relative to the receiver's, as the contact began (enter) or now.
  Vector2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
