#include "engine/physics/TransformSync.h"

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
namespace {

// Contact manifold of two shapes as Box2D would compute it; the normal points from `a` to `b`.
int EvaluateManifold(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb,
                     b2WorldManifold& out) {
  b2Manifold m;
  m.pointCount = 0;
  bool swapped = false;
  using T = b2Shape::Type;
  T ta = a->GetType();
  T tb = b->GetType();
  auto poly = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
  auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
  auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
  if (ta == T::e_circle && tb == T::e_circle) {
    b2CollideCircles(&m, circle(a), xa, circle(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_polygon) {
    b2CollidePolygons(&m, poly(a), xa, poly(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_circle) {
    b2CollidePolygonAndCircle(&m, poly(a), xa, circle(b), xb);
  } else if (ta == T::e_circle && tb == T::e_polygon) {
    b2CollidePolygonAndCircle(&m, poly(b), xb, circle(a), xa);
    swapped = true;
  } else if (ta == T::e_edge && tb == T::e_circle) {
    b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
  } else if (ta == T::e_circle && tb == T::e_edge) {
    b2CollideEdgeAndCircle(&m, edge(b), xb, circle(a), xa);
    swapped = true;
  } else if (ta == T::e_edge && tb == T::e_polygon) {
    b2CollideEdgeAndPolygon(&m, edge(a), xa, poly(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_edge) {
    b2CollideEdgeAndPolygon(&m, edge(b), xb, poly(a), xa);
    swapped = true;
  }
  if (m.pointCount == 0) return 0;
  if (swapped) {
    out.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
    out.normal = -out.normal;
  } else {
    out.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
  }
  return m.pointCount;
}

}  // namespace

void TransformSync::WakeOverlapping(const ColliderRecord& record) {
  if (!_sleepersFresh) {
    _sleepers.clear();
    _sleeperBodies.clear();
    for (b2Body* b = _state.world.GetBodyList(); b != nullptr; b = b->GetNext()) {
      if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
      SleeperBody group{{}, b, static_cast<uint32_t>(_sleepers.size()), 0};
      for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          const b2AABB& box = f->GetAABB(child);
          if (group.count == 0) {
            group.bounds = box;
          } else {
            group.bounds.Combine(box);
          }
          ++group.count;
          _sleepers.push_back({box, b});
        }
      }
      if (group.count > 0) _sleeperBodies.push_back(group);
    }
    _sleepersFresh = true;
  }
  for (b2Fixture* f : record.fixtures) {
    // An enabled body's fixture already has the box of its new place (a disabled one has none).
    b2AABB box;
    if (f->GetBody()->IsEnabled()) {
      box = f->GetAABB(0);
    } else {
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    }
    for (const SleeperBody& group : _sleeperBodies) {
      // Most moved statics are far from every body that can sleep: one test per body settles them.
      if (!b2TestOverlap(group.bounds, box)) continue;
      for (uint32_t k = group.first; k < group.first + group.count; ++k) {
        if (b2TestOverlap(_sleepers[k].box, box)) group.body->SetAwake(true);
      }
    }
  }
}

void TransformSync::ReadIn() {
  BodyTable& bodies = _state.bodies;
  ColliderTable& colliders = _state.colliders;
  _sleepersFresh = false;
  for (BodySlot& slot : bodies.slots()) {
    if (!slot.inUse) continue;
    Transform* t = slot.transform;
    uint64_t stamp = t->changeStamp();
    slot.checkedStamp = stamp;
    if (stamp == slot.syncedStamp) continue;
    slot.syncedStamp = stamp;
    Vector3 p = t->position();
    b2Vec2 position(p.x, p.y);
    float angle = t->rotation() * DEG2RAD;
    if (Near(position, slot.syncedPosition) && Near(angle, slot.syncedAngle)) continue;
    BodyTable::WakeNeighbours(*slot.body);  // what rested on it at the old place
    slot.body->SetTransform(position, angle);
    if (slot.body->GetType() != b2_staticBody) {
      slot.body->SetAwake(true);
      _sleepersFresh = false;  // its broad-phase boxes may have moved
    } else {
      for (int index : slot.colliders) {
        const ColliderRecord& rec = colliders.RecordAt(index);
        _state.index.ChangedLayer(rec.object->layer());
        for (uint32_t entry : rec.entries) _state.index.Moved(entry);
        WakeOverlapping(rec);
      }
    }
    slot.syncedPosition = position;
    slot.syncedAngle = angle;
  }
  std::vector<ColliderRecord>& records = colliders.records();
  for (size_t i = 0; i < records.size(); ++i) {
    ColliderRecord& rec = records[i];
    if (!rec.inUse) continue;
    const Collider2D& c = *rec.collider;
    int layer = rec.object->layer();
    if (layer != rec.layer) {
      rec.layer = layer;
      for (b2Fixture* f : rec.fixtures) f->Refilter();
    }
    if (rec.dirty) continue;
    const BodySlot* slot = bodies.Slot(rec.owner);
    if (slot == nullptr) {
      colliders.QueueDirty(static_cast<int>(i));
      continue;
    }
    const Transform* t = rec.transform;
    // A collider on its body's own object shares the stamp the body loop just read.
    uint64_t stamp = rec.onBodyObject ? slot->checkedStamp : t->changeStamp();
    if (stamp == rec.stamp) continue;
    rec.stamp = stamp;
    uint64_t parentId = ParentId(t);
    if (parentId != rec.parentId) {
      BodyHandle above = bodies.FindBodyAbove(c);
      bool sameOwner = above.empty() ? slot->rigidbody == nullptr : above == rec.owner;
      if (!sameOwner) {
        colliders.QueueDirty(static_cast<int>(i));
        continue;
      }
      rec.parentId = parentId;
    }
    Vector3 lossy = t->lossyScale();
    if (!Near(lossy.x, rec.scale.x) || !Near(lossy.y, rec.scale.y)) {
      colliders.QueueDirty(static_cast<int>(i));
      continue;
    }
    if (!rec.onBodyObject) {
      b2Vec2 position;
      float angle;
      colliders.RelativePose(c, *slot, position, angle);
      if (!Near(position, rec.relativePosition) || !Near(angle, rec.relativeAngle))
        colliders.QueueDirty(static_cast<int>(i));
    }
  }
}

void TransformSync::WriteOut() {
  std::vector<BodySlot>& slots = _state.bodies.slots();
  _writes.clear();
  _kinematic.clear();
  bool nested = false;
  for (uint32_t i = 0; i < slots.size(); ++i) {
    const BodySlot& slot = slots[i];
    if (!slot.inUse || slot.rigidbody == nullptr) continue;
    const b2Body* body = slot.body;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    // The step may have moved it, even if it fell asleep in the step or moves too little to write.
    for (int index : slot.colliders)
      _state.index.ChangedLayer(_state.colliders.RecordAt(index).object->layer());
    if (body->GetType() == b2_kinematicBody) _kinematic.push_back(i);
    if (!body->IsAwake()) continue;
    if (Near(body->GetPosition(), slot.syncedPosition) && body->GetAngle() == slot.syncedAngle) continue;
    _writes.push_back(i);
    nested = nested || slot.transform->parent() != nullptr;
  }
  if (nested) {
    // Parents first, so a child's local pose is taken against its parent's new pose; equal depths
    // keep slot order. Keys of depth and slot sort in place, where a stable sort would allocate.
    _ordered.clear();
    for (uint32_t i : _writes)
      _ordered.push_back((static_cast<uint64_t>(Depth(slots[i].transform)) << 32) | i);
    std::sort(_ordered.begin(), _ordered.end());
    for (size_t k = 0; k < _ordered.size(); ++k) _writes[k] = static_cast<uint32_t>(_ordered[k]);
  }
  for (uint32_t i : _writes) {
    BodySlot& slot = slots[i];
    Transform* t = slot.transform;
    b2Vec2 p = slot.body->GetPosition();
    float angle = slot.body->GetAngle();
    t->SetPosition({p.x, p.y, t->position().z});
    if (angle != slot.syncedAngle) t->SetRotation(angle * RAD2DEG);
    slot.syncedPosition = p;
    slot.syncedAngle = angle;
  }
  for (uint32_t i : _writes) {
    BodySlot& slot = slots[i];
    slot.syncedStamp = slot.transform->changeStamp();
    for (int index : slot.colliders) {
      ColliderRecord& rec = _state.colliders.RecordAt(index);
      rec.stamp = rec.transform->changeStamp();
    }
  }
}

void TransformSync::KinematicPass() {
  struct Query final : b2QueryCallback {
    PhysicsState* state = nullptr;
    b2Fixture* fixture = nullptr;
    uint32_t slotIndex = 0;
    bool ReportFixture(b2Fixture* other) override {
      b2Body* body = fixture->GetBody();
      b2Body* otherBody = other->GetBody();
      if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;  // Box2D's own
      auto otherSlot = static_cast<uint32_t>(otherBody->GetUserData().pointer);
      std::vector<BodySlot>& slots = state->bodies.slots();
      if (otherBody->GetType() == b2_kinematicBody && otherSlot < slots.size()) {
        const BodySlot& os = slots[otherSlot];
        if (os.rigidbody != nullptr && os.rigidbody->_useFullKinematicContacts && otherSlot < slotIndex)
          return true;
      }
      for (b2JointEdge* j = body->GetJointList(); j != nullptr; j = j->next) {
        if (j->other == otherBody && !j->joint->GetCollideConnected()) return true;
      }
      if (!state->filter.ShouldCollide(fixture, other)) return true;
      Collider2D* a = PhysicsState::ColliderOf(fixture);
      Collider2D* b = PhysicsState::ColliderOf(other);
      const b2Transform& xa = body->GetTransform();
      const b2Transform& xb = otherBody->GetTransform();
      b2WorldManifold manifold{};
      if (fixture->IsSensor() || other->IsSensor()) {
        if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, xa, xb)) {
          state->contacts.AddKinematicTouch(*a, *b, manifold, 0);
        }
        return true;
      }
      int points = EvaluateManifold(fixture->GetShape(), xa, other->GetShape(), xb, manifold);
      if (points > 0) state->contacts.AddKinematicTouch(*a, *b, manifold, points);
      return true;
    }
  };
  Query query;
  query.state = &_state;
  std::vector<BodySlot>& slots = _state.bodies.slots();
  for (uint32_t i : _kinematic) {
    const BodySlot& slot = slots[i];
    if (!slot.rigidbody->_useFullKinematicContacts) continue;
    query.slotIndex = i;
    for (int index : slot.colliders) {
      for (b2Fixture* f : _state.colliders.RecordAt(index).fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, slot.body->GetTransform(), 0);
        query.fixture = f;
        _state.world.QueryAABB(&query, box);
      }
    }
  }
}

}  // namespace engine::detail
