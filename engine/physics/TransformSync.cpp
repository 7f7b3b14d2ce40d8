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

// Box2D keeps a fixture's broad-phase proxies to itself; this names the member to read its proxy id.
struct FixtureProxies final : b2Fixture {
  static const b2FixtureProxy& First(const b2Fixture& fixture) {
    return *(fixture.*(&FixtureProxies::m_proxies));
  }
  // The shape's child count for a fixture of an enabled body, without the shape's virtual call.
  static int32 Count(const b2Fixture& fixture) { return fixture.*(&FixtureProxies::m_proxyCount); }
};

}  // namespace

bool TransformSync::KeepPending(BodySlot& slot, b2Vec2 position, float angle) {
  if (slot.rigidbody != nullptr || slot.body->GetContactList() != nullptr) return false;
  if (!slot.keepZoneValid && !MakeKeepZone(slot)) return false;
  if (!InKeepZone(slot, position, angle) && !LeavesBoxesAsTheyAre(slot, position, angle)) return false;
  _state.bodies.KeepPosePending(slot, position, angle);
  return true;
}

bool TransformSync::LeavesBoxesAsTheyAre(const BodySlot& slot, b2Vec2 position, float angle) const {
  // At the zone's angle, the body's rotation is the one Box2D would set for the move. Past the
  // zone by more than its margin, the box has left one of the boxes the zone was made from.
  const b2AABB& zone = slot.keepZone;
  const float reach = 2 * KEEP_MARGIN;
  if (angle != slot.keepZoneAngle || position.x < zone.lowerBound.x - reach ||
      position.x > zone.upperBound.x + reach || position.y < zone.lowerBound.y - reach ||
      position.y > zone.upperBound.y + reach || slot.colliders.size() != 1) {
    return false;
  }
  const ColliderRecord& rec = _state.colliders.RecordAt(slot.colliders.front());
  if (rec.fixtures.size() != 1 || rec.entries.size() != 1) return false;
  const b2AABB* cells = _state.index.CellBox(rec.entries.front());
  if (cells == nullptr) return false;
  // The box Box2D would give the fixture there, and its own tests of whether the tree leaf stays:
  // inside the leaf's fat box, which is not too large for it (a move by SetTransform has no
  // displacement to stretch the box by).
  const b2Fixture* f = rec.fixtures.front();
  b2AABB box;
  f->GetShape()->ComputeAABB(&box, b2Transform(position, slot.body->GetTransform().q), 0);
  const b2AABB& fat =
      _state.world.GetContactManager().m_broadPhase.GetFatAABB(FixtureProxies::First(*f).proxyId);
  // The largest fat box the leaf may keep: four extensions past the box's own fat box, worked
  // out in Box2D's order.
  const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
  b2AABB huge;
  huge.lowerBound = (box.lowerBound - r) - 4.0f * r;
  huge.upperBound = (box.upperBound + r) + 4.0f * r;
  return fat.Contains(box) && huge.Contains(fat) && cells->Contains(box);
}

bool TransformSync::MakeKeepZone(BodySlot& slot) {
  // One trigger shape on a holder: the bobbing pickups.
  if (slot.colliders.size() != 1) return false;
  const b2Body* body = slot.body;
  const ColliderRecord& rec = _state.colliders.RecordAt(slot.colliders.front());
  if (rec.fixtures.size() != 1 || rec.entries.size() != 1) return false;
  const b2Fixture* f = rec.fixtures.front();
  if (!f->IsSensor() || f->GetShape()->GetChildCount() != 1) return false;
  const b2AABB* cells = _state.index.CellBox(rec.entries.front());
  if (cells == nullptr) return false;
  // Box2D moves the tree leaf of a re-placed fixture only when its box leaves the leaf's fat box
  // or the fat box has grown too large for it (five extensions past the box). A move by a shift
  // that does neither, and keeps the box in its query cells, changes only the body's pose and
  // the fixture's box, which nothing reads before the pose is given. The zone is where the
  // body's position may go (at its angle) for that, with KEEP_MARGIN to spare on every side.
  const b2AABB& box = f->GetAABB(0);
  const b2AABB& fat =
      _state.world.GetContactManager().m_broadPhase.GetFatAABB(FixtureProxies::First(*f).proxyId);
  const float m = KEEP_MARGIN;
  const float huge = 5 * b2_aabbExtension - m;
  const b2Vec2 lo =
      b2Max(b2Max(fat.lowerBound - box.lowerBound, fat.upperBound - box.upperBound - b2Vec2(huge, huge)),
            cells->lowerBound - box.lowerBound) +
      b2Vec2(m, m);
  const b2Vec2 hi = b2Min(b2Min(fat.upperBound - box.upperBound - b2Vec2(m, m),
                                fat.lowerBound - box.lowerBound + b2Vec2(huge, huge)),
                          cells->upperBound - box.upperBound - b2Vec2(m, m));
  slot.keepZone.lowerBound = body->GetPosition() + lo;
  slot.keepZone.upperBound = body->GetPosition() + hi;
  slot.keepZoneAngle = body->GetAngle();
  slot.keepZoneValid = true;
  return true;
}

void TransformSync::WakeForKept(BodySlot& rigid, bool beforeItsMove) {
  b2Body* body = rigid.body;
  if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
  BodyTable& bodies = _state.bodies;
  QueryIndex& index = _state.index;
  const uint32_t rigidIndex = bodies.IndexOf(rigid);
  const bool movedThisPass = rigid.movedPass == _pass;
  b2AABB bounds{b2Vec2(0, 0), b2Vec2(0, 0)};
  bool any = false;
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    for (int32 child = 0; child < FixtureProxies::Count(*f); ++child) {
      if (any) {
        bounds.Combine(f->GetAABB(child));
      } else {
        bounds = f->GetAABB(child);
        any = true;
      }
    }
  }
  if (!any) return;
  // Bodies seldom change cells: the triggers around one are listed again only when it does, or
  // when entries join, leave or change cells.
  const QueryIndex::CellRange range = QueryIndex::RangeOf(bounds);
  if (!(range == rigid.nearRange) || rigid.nearLayout != index.layout()) {
    rigid.nearRange = range;
    rigid.nearLayout = index.layout();
    rigid.nearTriggers.clear();
    index.ForEachInRange(range, [&](uint32_t entry) {
      if (index.FixtureOf(entry)->IsSensor()) rigid.nearTriggers.push_back(entry);
    });
  }
  for (uint32_t entry : rigid.nearTriggers) {
    if (!index.IsPosePending(entry)) continue;
    b2Fixture* trigger = index.FixtureOf(entry);
    const BodySlot* kept = bodies.SlotOfBody(*trigger->GetBody());
    if (kept == nullptr || kept->keptPass != _pass) continue;
    // Before its move the body has met only the earlier slots' triggers; after the pass, a body
    // that moved meets the later ones.
    if (!beforeItsMove && movedThisPass && bodies.IndexOf(*kept) < rigidIndex) continue;
    b2AABB box;
    trigger->GetShape()->ComputeAABB(&box, b2Transform(kept->pendingPosition, b2Rot(kept->pendingAngle)), 0);
    if (!b2TestOverlap(bounds, box)) continue;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      for (int32 child = 0; child < FixtureProxies::Count(*f); ++child) {
        if (b2TestOverlap(f->GetAABB(child), box)) body->SetAwake(true);
      }
    }
  }
}

void TransformSync::SettleContacted() {
  BodyTable& bodies = _state.bodies;
  if (bodies.pendingPoses() == 0) return;
  std::vector<BodySlot>& slots = bodies.slots();
  // A contact always has a non-static side; only the few rigid bodies' contacts are walked.
  for (uint32_t i : bodies.rigidSlots()) {
    const b2Body* body = slots[i].body;
    if (body->GetType() == b2_staticBody) continue;
    // Runs of edges lead to one body (a terrain touched by several shapes): it is settled once.
    const b2Body* settled = nullptr;
    for (const b2ContactEdge* e = body->GetContactList(); e != nullptr; e = e->next) {
      if (e->other == settled) continue;
      settled = e->other;
      bodies.ApplyPendingPose(*e->other);
    }
  }
}

void TransformSync::WakeOverlapping(const ColliderRecord& record) {
  if (!_sleepersFresh) {
    _sleepers.clear();
    _sleeperBodies.clear();
    std::vector<BodySlot>& slots = _state.bodies.slots();
    for (uint32_t i : _state.bodies.rigidSlots()) {
      b2Body* b = slots[i].body;
      if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
      SleeperBody group{{}, b, static_cast<uint32_t>(_sleepers.size()), 0};
      for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        for (int32 child = 0; child < FixtureProxies::Count(*f); ++child) {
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

// Called from one place, the read-in's walk over the colliders off their bodies' objects.
[[gnu::always_inline]] inline void TransformSync::CheckOffBody(int index, const BodySlot& slot) {
  ColliderRecord& rec = _state.colliders.RecordAt(index);
  if (rec.dirty) return;
  uint64_t stamp = rec.transform->changeStamp();
  if (stamp == rec.stamp) return;
  rec.stamp = stamp;
  CheckShape(index, slot);
}

void TransformSync::CheckShape(int index, const BodySlot& slot) {
  ColliderRecord& rec = _state.colliders.RecordAt(index);
  const Collider2D& c = *rec.collider;
  const Transform* t = rec.transform;
  uint64_t parentId = ParentId(t);
  if (parentId != rec.parentId) {
    BodyHandle above = _state.bodies.FindBodyAbove(c);
    bool sameOwner = above.empty() ? slot.rigidbody == nullptr : above == rec.owner;
    if (!sameOwner) {
      _requeue.push_back(index);
      return;
    }
    rec.parentId = parentId;
  }
  Vector3 lossy = t->lossyScale();
  if ((lossy.x != rec.scale.x || lossy.y != rec.scale.y) &&
      (!Near(lossy.x, rec.scale.x) || !Near(lossy.y, rec.scale.y))) {
    _requeue.push_back(index);
    return;
  }
  if (!rec.onBodyObject) {
    b2Vec2 position;
    float angle;
    _state.colliders.RelativePose(c, slot, position, angle);
    if (!Near(position, rec.relativePosition) || !Near(angle, rec.relativeAngle)) _requeue.push_back(index);
  }
}

// Called from the read-in's two paths.
[[gnu::always_inline]] inline bool TransformSync::ReadInPose(BodySlot& slot, b2Vec2 position, float angle) {
  ColliderTable& colliders = _state.colliders;
  if (Near(position, slot.syncedPosition) && Near(angle, slot.syncedAngle)) return slot.posePending;
  if (StaysInKeepZone(slot, position, angle) || KeepPending(slot, position, angle)) {
    // A query meets the kept pose where the transform put it, so its layers still count as changed.
    for (int index : slot.colliders) _state.index.ChangedLayer(colliders.RecordAt(index).object->layer());
    MarkKept(slot, position, angle);
    return true;
  }
  MovePose(slot, position, angle);
  return false;
}

void TransformSync::MovePose(BodySlot& slot, b2Vec2 position, float angle) {
  BodyTable& bodies = _state.bodies;
  ColliderTable& colliders = _state.colliders;
  bodies.DropPendingPose(slot);
  slot.keepZoneValid = false;
  const bool rigid = slot.body->GetType() != b2_staticBody;
  if (rigid && _keptThisPass) WakeForKept(slot, true);
  BodyTable::WakeNeighbours(*slot.body);  // what rested on it at the old place
  slot.body->SetTransform(position, angle);
  if (rigid) {
    slot.movedPass = _pass;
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

void TransformSync::KeepLayers(BodySlot& slot) {
  uint32_t layers = 0;
  for (int index : slot.colliders)
    layers |= QueryIndex::LayerBit(_state.colliders.RecordAt(index).object->layer());
  slot.keptLayers = layers;
}

// Called from one place, the read-in's walk over the slots.
[[gnu::always_inline]] inline bool TransformSync::ReadInKeptRoot(BodySlot& slot) {
  const Transform* t = slot.transform;
  if (t->parent() != nullptr || t->turnStamp() != slot.readTurn) return false;
  // Its parent, turn, scale and colliders as last read: only its local position may have moved,
  // and that is its pose (no travel: it has not).
  const double travel = t->travel();
  if (travel == slot.keptTravel) return true;
  slot.keptTravel = travel;
  const float angle = slot.readAngle;
  // The pickups kept pending mostly bob up and down: y settles most of these tests alone.
  const float y = t->localPosition().y;
  if (Near(y, slot.syncedPosition.y) && Near(t->localPosition().x, slot.syncedPosition.x) &&
      Near(angle, slot.syncedAngle)) {
    return true;
  }
  const b2Vec2 position(t->localPosition().x, y);
  // Most often it moves on inside its zone.
  if (StaysInKeepZone(slot, position, angle)) {
    _state.index.ChangedLayers(slot.keptLayers);
    MarkKept(slot, position, angle);
    return true;
  }
  ReadInPose(slot, position, angle);
  return true;
}

// Called from one place, the read-in's walk over the slots.
[[gnu::always_inline]] inline void TransformSync::ReadInSlot(BodySlot& slot) {
  ColliderTable& colliders = _state.colliders;
  Transform* t = slot.transform;
  uint64_t stamp = t->changeStamp();
  if (stamp == slot.syncedStamp) return;  // nor have its own object's colliders moved
  slot.syncedStamp = stamp;
  // Parents, turns and scales up the chain as they were: the parent, lossy scale and angle last
  // read still hold.
  const uint64_t turn = ChainTurn(t);
  for (int index : slot.colliders) {
    ColliderRecord& rec = colliders.RecordAt(index);
    if (!rec.onBodyObject || rec.dirty || rec.stamp == stamp) continue;
    rec.stamp = stamp;
    if (rec.cleanTurn == turn) continue;
    // The common case, a body's own collider carried along: same parent, same scale.
    Vector3 lossy = t->lossyScale();
    if (ParentId(t) != rec.parentId || lossy.x != rec.scale.x || lossy.y != rec.scale.y) {
      rec.cleanTurn = NO_TURN;
      CheckShape(index, slot);
    } else {
      rec.cleanTurn = turn;
    }
  }
  if (turn != slot.readTurn) {
    slot.readTurn = turn;
    slot.readAngle = t->rotation() * DEG2RAD;
  }
  Vector3 p = t->position();
  if (ReadInPose(slot, b2Vec2(p.x, p.y), slot.readAngle) && t->parent() == nullptr) {
    // Kept: later passes may read it from its local position while its colliders stay clean.
    bool clean = true;
    for (int index : slot.colliders) {
      const ColliderRecord& rec = colliders.RecordAt(index);
      clean = clean && rec.onBodyObject && !rec.dirty && rec.cleanTurn == turn;
    }
    slot.keptRoot = clean;
    slot.keptTravel = t->travel();
    KeepLayers(slot);
  }
}

void TransformSync::ReadIn() {
  BodyTable& bodies = _state.bodies;
  ColliderTable& colliders = _state.colliders;
  _sleepersFresh = false;
  _layersNow = GameObject::layerChanges();
  ++_pass;
  _keptThisPass = false;
  _requeue.clear();
  std::vector<BodySlot>& slots = bodies.slots();
  if (_layersNow != _layerChanges) {
    for (BodySlot& slot : slots) {
      if (slot.posePending && slot.keptRoot) KeepLayers(slot);
    }
  }
  for (BodySlot& slot : slots) {
    // Only a slot in use has a pending pose.
    if (slot.posePending && slot.keptRoot && ReadInKeptRoot(slot)) continue;
    if (slot.inUse) ReadInSlot(slot);
  }
  if (_keptThisPass) {
    for (uint32_t i : bodies.rigidSlots()) WakeForKept(slots[i], false);
  }
  // After the bodies have moved, as Box2D's buffered moves go in that order.
  if (_layersNow != _layerChanges) {
    // Some object changed layer: every shape of a changed one asks the filter again, in record order.
    _layerChanges = _layersNow;
    for (ColliderRecord& rec : colliders.records()) {
      if (!rec.inUse) continue;
      int layer = rec.object->layer();
      if (layer != rec.layer) {
        rec.layer = layer;
        for (b2Fixture* f : rec.fixtures) f->Refilter();
      }
    }
  }
  // Colliders on other objects than their body's follow their own transforms.
  for (int index : colliders.offBodyRecords()) {
    const ColliderRecord& rec = colliders.RecordAt(index);
    if (const BodySlot* slot = bodies.Slot(rec.owner)) {
      CheckOffBody(index, *slot);
    } else if (!rec.dirty) {
      _requeue.push_back(index);
    }
  }
  // Rebuilds go in record order, whichever loop found them.
  std::sort(_requeue.begin(), _requeue.end());
  for (int index : _requeue) colliders.QueueDirty(index);
}

void TransformSync::WriteOut() {
  std::vector<BodySlot>& slots = _state.bodies.slots();
  _writes.clear();
  _kinematic.clear();
  bool nested = false;
  const uint64_t layerChanges = GameObject::layerChanges();
  const uint64_t epoch = _state.listeners.epoch();
  for (uint32_t i : _state.bodies.rigidSlots()) {
    BodySlot& slot = slots[i];
    const b2Body* body = slot.body;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    // The step may have moved it, even if it fell asleep in the step or moves too little to write.
    // Its colliders' layers are read again once an object changed layer or colliders changed
    // owners (which moves the listener epoch).
    if (slot.bodyLayersAt != layerChanges || slot.bodyLayersEpoch != epoch) {
      slot.bodyLayers = 0;
      for (int index : slot.colliders)
        slot.bodyLayers |= QueryIndex::LayerBit(_state.colliders.RecordAt(index).object->layer());
      slot.bodyLayersAt = layerChanges;
      slot.bodyLayersEpoch = epoch;
    }
    _state.index.ChangedLayers(slot.bodyLayers);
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
      state->bodies.ApplyPendingPose(*otherBody);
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
