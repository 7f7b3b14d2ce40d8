// Physics state, filtering: the layer matrix, ignored pairs and refiltering.

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

// Row la of the matrix holds one bit per layer: for layers 3 and 5 it tests bit 5 (value 32) of
// row 3. One row is enough because SetLayersCollide writes both. A collider without a record is
// judged by its object's present layer.
bool PhysicsState::PairAllowed(const Collider2D& a, const Collider2D& b) const {
  const ColliderRecord* ra = Record(a);
  const ColliderRecord* rb = Record(b);
  int la = ra != nullptr ? ra->layer : a.gameObject()->layer();
  int lb = rb != nullptr ? rb->layer : b.gameObject()->layer();
  if ((layerMatrix[static_cast<size_t>(la)] & (1u << lb)) == 0) return false;
  // The empty test saves building a key and looking it up for each pair while nothing is ignored.
  return _ignored.empty() || _ignored.count(MakePairKey(a, b)) == 0;
}

bool PhysicsState::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  // Fixtures of one collider never collide with each other, nor does a fixture that has no
  // collider.
  if (ca == nullptr || cb == nullptr || ca == cb) return false;
  return PairAllowed(*ca, *cb);
}

void PhysicsState::WakeNeighbours(b2Body& body) {
  // Box2D's contact list also holds pairs whose bounds overlap without touching, so near
  // neighbours wake too.
  for (b2ContactEdge* e = body.GetContactList(); e != nullptr; e = e->next) {
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  }
}

void PhysicsState::WakeOverlapping(const ColliderRecord& record) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      b2Body* body = fixture->GetBody();
      if (body->GetType() != b2_staticBody) body->SetAwake(true);
      // True carries the query on to the next fixture; false would end it at the first.
      return true;
    }
  };
  Waker waker;
  for (b2Fixture* f : record.fixtures) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    // The broad phase keeps enlarged boxes, so this can wake bodies slightly outside the shape,
    // and the record's own body as well.
    world.QueryAABB(&waker, box);
  }
}

void PhysicsState::RefilterAll() {
  for (ColliderRecord& rec : _colliders) {
    if (!rec.inUse) continue;
    // Refilter marks existing contacts to be asked of the filter again and lets new pairs form at
    // the next step.
    for (b2Fixture* f : rec.fixtures) f->Refilter();
  }
  for (b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
    // Box2D updates a contact only while one of its non-static bodies is awake, so a newly allowed
    // pair of sleepers would go unnoticed.
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
}

void PhysicsState::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogWarning("Physics2D: layer pair ({}, {}) is outside 0..31", a, b);
    return;
  }
  // Called both ways round to keep the matrix symmetric: parting layers 3 and 5 clears bit 5 of
  // row 3 and bit 3 of row 5.
  auto set = [&](int x, int y) {
    if (collide) {
      layerMatrix[static_cast<size_t>(x)] |= 1u << y;
    } else {
      layerMatrix[static_cast<size_t>(x)] &= ~(1u << y);
    }
  };
  set(a, b);
  set(b, a);
  RefilterAll();
}

void PhysicsState::IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore) {
  PairKey key = MakePairKey(a, b);
  if (ignore) {
    _ignored.insert(key);
  } else {
    _ignored.erase(key);
  }
  for (const Collider2D* c : {&a, &b}) {
    // A collider without a record has no fixtures to refilter; the key set above is still there
    // when PairAllowed asks.
    if (const ColliderRecord* rec = Record(*c)) {
      for (b2Fixture* f : rec->fixtures) f->Refilter();
      if (b2Body* body = Native(rec->owner); body != nullptr && body->GetType() != b2_staticBody) {
        body->SetAwake(true);
      }
    }
  }
}

// Looks at the ignored pairs alone: two colliders kept apart by their layers still give false.
bool PhysicsState::IsPairIgnored(const Collider2D& a, const Collider2D& b) const {
  return _ignored.count(MakePairKey(a, b)) > 0;
}

}  // namespace engine::detail
