/*
 * Keeps a record for each simulated collider and turns its shape pieces into Box2D fixtures.
 * Changes queue a record's index; RebuildPending later finds the owning body, moves the pieces
 * into that body's space, and either edits edge fixtures in place or destroys and recreates them.
 * The record, the body slot's collider list and the index entries refer to one another, so
 * attaching, detaching, creating and destroying must keep them in step. Records live in a vector,
 * so a pointer to one does not survive the vector's growth.
 */
#include "engine/physics/ColliderTable.h"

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
#include "engine/physics/SlotList.h"

namespace engine::detail {

void ColliderTable::Add(Collider2D& collider) {
  // A second Add keeps the existing record, so a collider never holds two slots.
  if (Record(collider) != nullptr) return;
  const int index = TakeSlot(_colliders, _free);
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec.Reset();
  rec.collider = &collider;
  rec.object = collider.gameObject();
  rec.transform = rec.object->transform();
  rec.inUse = true;
  rec.layer = collider.gameObject()->layer();
  collider._record = index;
  // The record has no body or fixtures until the next flush resolves its owner.
  QueueDirty(index);
}

void ColliderTable::Remove(Collider2D& collider) {
  ColliderRecord* rec = Record(collider);
  if (rec == nullptr) {
    // An index that no longer leads to this collider's record is just cleared, since the slot may
    // belong to another collider.
    collider._record = -1;
    return;
  }
  int index = collider._record;
  DestroyFixtures(*rec);
  // Exit hooks run while the collider is still attached, so its body's object hears them too.
  _state.contacts.RemoveCollider(collider);
  Detach(index);
  // Exit hooks may enable other colliders and so grow the vector, which would leave the earlier
  // pointer dangling.
  rec = &_colliders[static_cast<size_t>(index)];
  // Needs the record's `offBodyAt`, so it has to come before Reset.
  ListOffBody(index, false);
  rec->Reset();
  _free.push_back(index);
  collider._record = -1;
  _state.listeners.Invalidate();
}

void ColliderTable::QueueDirty(int index) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec.dirty = true;
  // `queued` keeps an index from being listed twice, while `dirty` says whether a rebuild is still
  // due.
  if (!rec.queued) {
    rec.queued = true;
    _dirty.push_back(index);
  }
}

void ColliderTable::MarkDirty(Collider2D& collider) {
  if (Record(collider) != nullptr) QueueDirty(collider._record);
}

void ColliderTable::MarkSubtreeDirty(GameObject& object) {
  for (Collider2D* c : object.GetComponentsInChildren<Collider2D>(false)) MarkDirty(*c);
}

void ColliderTable::UpdateFixtureFlags(Collider2D& collider) {
  ColliderRecord* rec = Record(collider);
  if (rec == nullptr) return;
  // Only a trigger's pose is kept pending; a shape turning solid must stand where it is.
  if (BodySlot* slot = _state.Slot(rec->owner)) _state.bodies.ApplyPendingPose(*slot);
  _state.index.Relayout();  // the lists of triggers near bodies may change
  if (!rec->fixtures.empty()) _state.index.ChangedLayer(collider.gameObject()->layer());
  for (b2Fixture* f : rec->fixtures) {
    f->SetSensor(collider._isTrigger);
    f->SetFriction(collider._friction);
    f->SetRestitution(collider._bounciness);
    // Box2D mixes friction and restitution when a contact is created, so contacts that already
    // exist must be reset to pick up the new values.
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e != nullptr; e = e->next) {
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
    }
  }
}

BodyHandle ColliderTable::ResolveOwner(const Collider2D& collider) {
  BodyHandle above = _state.bodies.FindBodyAbove(collider);
  // Without a body above, the collider goes to its object's holder, a slot with no rigidbody.
  return above.empty() ? _state.bodies.HolderFor(*collider.gameObject()) : above;
}

void ColliderTable::Attach(int index, BodyHandle owner) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec.owner = owner;
  if (BodySlot* slot = _state.Slot(owner)) slot->colliders.push_back(index);
  // The owning body's object hears this collider's contacts too, so a new owner makes gathered
  // hook lists stale.
  _state.listeners.Invalidate();
}

void ColliderTable::Detach(int index) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  BodySlot* slot = _state.Slot(rec.owner);
  rec.owner = {};
  if (slot == nullptr) return;
  std::erase(slot->colliders, index);
  // A holder exists only for its colliders and goes with the last of them; a rigidbody's slot
  // stays even when empty.
  if (slot->rigidbody == nullptr && slot->colliders.empty()) _state.bodies.DestroyHolder(*slot);
}

void ColliderTable::DestroyFixtures(ColliderRecord& rec) {
  BodySlot* slot = _state.Slot(rec.owner);
  if (slot != nullptr) {
    _state.bodies.ApplyPendingPose(*slot);  // contacts that end read the body where it stands
    // Has to come before the loop below, because Box2D drops the contacts that link the neighbours
    // together with the fixtures.
    if (!rec.fixtures.empty()) BodyTable::WakeNeighbours(*slot->body);
    for (b2Fixture* f : rec.fixtures) slot->body->DestroyFixture(f);  // touching contacts end here
    if (!rec.fixtures.empty()) _state.bodies.QueueMass(rec.owner);
  }
  for (uint32_t entry : rec.entries) _state.index.Remove(entry);
  rec.entries.clear();
  rec.fixtures.clear();
  rec.shapes.clear();
  rec.shapeOfFixture.clear();
}

void ColliderTable::RelativePose(const Collider2D& collider, const BodySlot& slot, b2Vec2& position,
                                 float& angle) const {
  const Transform* ct = collider.transform();
  const Transform* bt = slot.object->transform();
  // Returning exact zeros here avoids rounding noise from subtracting world poses.
  if (ct == bt) {
    position.SetZero();
    angle = 0;
    return;
  }
  Vector3 cp = ct->position();
  Vector3 bp = bt->position();
  float bodyAngle = bt->rotation() * DEG2RAD;
  b2Rot inverse(-bodyAngle);
  // The world offset is turned back by the body's angle. With the body at (2, 0) rotated 90
  // degrees and the collider at (2, 3), the offset (0, 3) becomes (3, 0).
  position = b2Mul(inverse, b2Vec2(cp.x - bp.x, cp.y - bp.y));
  angle = (ct->rotation() - bt->rotation()) * DEG2RAD;
}

bool ColliderTable::UpdateInPlace(ColliderRecord& rec, const std::vector<ShapeDesc>& descs) {
  if (rec.fixtures.empty() || descs.size() != rec.fixtures.size()) return false;
  // All pieces are checked before the first write, so a refusal leaves the old fixtures whole for
  // the full rebuild. Comparing piece and fixture counts works because an edge makes exactly one
  // fixture.
  for (size_t i = 0; i < descs.size(); ++i) {
    if (descs[i].kind != ShapeDesc::Kind::Edge || !IsSimulatable(descs[i]) ||
        rec.fixtures[i]->GetType() != b2Shape::e_edge) {
      return false;
    }
  }
  for (size_t i = 0; i < descs.size(); ++i) {
    auto* edge = static_cast<b2EdgeShape*>(rec.fixtures[i]->GetShape());
    edge->m_vertex1 = ToB2(descs[i].points[0]);
    edge->m_vertex2 = ToB2(descs[i].points[1]);
    // The radius never drops below Box2D's polygon skin, the same floor CreateFixture uses.
    edge->m_radius = std::max(b2_polygonRadius, descs[i].radius);
    rec.shapes[i] = ToQueryShape(descs[i]);
  }
  // Re-placing the body at its own pose refreshes the moved segments in the broad-phase while the
  // fixtures, and so their contacts, stay.
  b2Body* body = rec.fixtures.front()->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
  _state.index.ChangedLayer(rec.object->layer());
  for (uint32_t entry : rec.entries) _state.index.Moved(entry);
  BodyTable::WakeNeighbours(*body);
  return true;
}

void ColliderTable::CreateFixture(ColliderRecord& rec, b2Body& body, const ShapeDesc& desc) {
  const Collider2D& c = *rec.collider;
  b2FixtureDef def;
  def.friction = c._friction;
  def.restitution = c._bounciness;
  def.isSensor = c._isTrigger;
  def.density = 1;
  // ColliderOf reads this pointer back from a fixture, which is how the contact filter gets from
  // Box2D to colliders.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);  // NOLINT: Box2D's user word
  // Rigid bodies move in every step: their few fixtures are tested one by one.
  const BodySlot* owner = _state.Slot(rec.owner);
  const bool holder = owner != nullptr && owner->rigidbody == nullptr;
  auto add = [&](const b2Shape& shape, float density) {
    def.shape = &shape;
    def.density = density;
    // Box2D clones the shape, so passing a local one is fine.
    rec.fixtures.push_back(body.CreateFixture(&def));
    rec.entries.push_back(_state.index.Insert(rec.fixtures.back(), !holder));
    // The piece's query shape is appended only at the end of this method, so the current size is
    // its future index. All three fixtures of a capsule therefore map to the same shape.
    rec.shapeOfFixture.Add(rec.fixtures.back(), static_cast<uint32_t>(rec.shapes.size()));
  };
  switch (desc.kind) {
    case ShapeDesc::Kind::Polygon: {
      std::array<b2Vec2, MAX_SHAPE_VERTICES> points;
      for (int i = 0; i < desc.count; ++i)
        points[static_cast<size_t>(i)] = ToB2(desc.points[static_cast<size_t>(i)]);
      b2PolygonShape shape;
      shape.Set(points.data(), desc.count);
      add(shape, 1);
      break;
    }
    case ShapeDesc::Kind::Circle: {
      b2CircleShape shape;
      shape.m_p = ToB2(desc.points[0]);
      shape.m_radius = desc.radius;
      add(shape, 1);
      break;
    }
    case ShapeDesc::Kind::Capsule: {
      b2Vec2 p1 = ToB2(desc.points[0]);
      b2Vec2 p2 = ToB2(desc.points[1]);
      b2Vec2 axis = p2 - p1;
      float length = axis.Length();
      b2CircleShape end;
      end.m_radius = desc.radius;
      // Too short for a middle box, the capsule becomes one full-density circle at the midpoint.
      if (length < MIN_EXTENT) {
        end.m_p = 0.5f * (p1 + p2);
        add(end, 1);
        break;
      }
      // A box between two end circles; the circles' halves inside the box carry half density so
      // the mass is the capsule's.
      b2PolygonShape middle;
      middle.SetAsBox(length * 0.5f, desc.radius, 0.5f * (p1 + p2), std::atan2(axis.y, axis.x));
      add(middle, 1);
      end.m_p = p1;
      // For length 2 and radius 1 the box weighs 4 and each circle half of pi, together 4 + pi,
      // which is the capsule's area.
      add(end, 0.5f);
      end.m_p = p2;
      add(end, 0.5f);
      break;
    }
    case ShapeDesc::Kind::Edge: {
      b2EdgeShape shape;
      shape.SetTwoSided(ToB2(desc.points[0]), ToB2(desc.points[1]));
      shape.m_radius = std::max(b2_polygonRadius, desc.radius);
      // An edge has no area and so adds no mass.
      add(shape, 0);
      break;
    }
  }
  rec.shapes.push_back(ToQueryShape(desc));
}

void ColliderTable::Rebuild(int index) {
  ColliderRecord* rec = &_colliders[static_cast<size_t>(index)];
  // Cleared before the work starts, so a change marked during the rebuild is not lost.
  rec->dirty = false;
  Collider2D& collider = *rec->collider;
  BodyHandle owner = ResolveOwner(collider);
  rec = &_colliders[static_cast<size_t>(index)];
  if (!(owner == rec->owner)) {
    // The order matters: DestroyFixtures needs the old owner's slot, while Detach clears the owner
    // and may destroy a holder's body.
    DestroyFixtures(*rec);
    Detach(index);
    Attach(index, owner);
  }
  BodySlot& slot = *_state.Slot(owner);
  _state.bodies.ApplyPendingPose(slot);  // new fixtures take the body's Box2D pose
  Transform* t = collider.transform();
  Vector3 lossy = t->lossyScale();
  Vector2 scale{lossy.x, lossy.y};
  b2Vec2 relPosition;
  float relAngle;
  RelativePose(collider, slot, relPosition, relAngle);

  _descs.clear();
  collider.CollectShapes(_descs, scale);
  std::vector<ShapeDesc>& bodyDescs = _bodyDescs;
  bodyDescs.clear();
  for (const ShapeDesc& desc : _descs) {
    ShapeDesc moved = TransformDesc(desc, FromB2(relPosition), relAngle);
    if (IsSimulatable(moved)) bodyDescs.push_back(moved);
  }
  // If every piece was too small, the in-place update refuses, the old fixtures go and none
  // replace them. The collider stays attached and can grow back at a later rebuild.
  if (!UpdateInPlace(*rec, bodyDescs)) {
    DestroyFixtures(*rec);
    for (const ShapeDesc& desc : bodyDescs) CreateFixture(*rec, *slot.body, desc);
    _state.bodies.QueueMass(owner);
  }
  // Waking a static body does nothing for those resting against it, so sleepers around the new
  // shape are woken directly. A moving body finds its contacts once it is awake itself.
  if (slot.body->GetType() == b2_staticBody) {
    WakeOverlapping(*rec);
  } else {
    slot.body->SetAwake(true);
  }
  rec->onBodyObject = slot.object == rec->object;
  ListOffBody(index, !rec->onBodyObject);
  rec->stamp = t->changeStamp();
  rec->parentId = ParentId(t);
  rec->relativePosition = relPosition;
  rec->relativeAngle = relAngle;
  rec->scale = scale;
  rec->cleanTurn = NO_TURN;
  int layer = collider.gameObject()->layer();
  // Fixtures kept by an in-place update may hold contacts that were decided under the old layer,
  // so they are filtered again.
  if (layer != rec->layer) {
    rec->layer = layer;
    for (b2Fixture* f : rec->fixtures) f->Refilter();
  }
  // Its contact hooks are gathered now, as it is built, rather than in the step of its first touch.
  _state.listeners.HasListeners(collider);
}

void ColliderTable::WakeOverlapping(const ColliderRecord& record) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      b2Body* body = fixture->GetBody();
      if (body->GetType() != b2_staticBody) body->SetAwake(true);
      // True continues the query; false would stop it after the first fixture.
      return true;
    }
  };
  Waker waker;
  for (b2Fixture* f : record.fixtures) {
    b2AABB box;
    // Child 0 covers the whole fixture, since polygons, circles and edges have a single child.
    // Only boxes are compared, so a body that is merely close may wake too.
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    _state.world.QueryAABB(&waker, box);
  }
}

void ColliderTable::ListOffBody(int index, bool listed) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  if (listed == (rec.offBodyAt >= 0)) return;
  if (listed) {
    rec.offBodyAt = static_cast<int>(_offBody.size());
    _offBody.push_back(index);
    return;
  }
  // Removes by moving the last entry into the gap: taking record 7 out of [4, 7, 9] gives [4, 9],
  // and record 9 now notes place 1. If the record is itself the last, it is written over itself,
  // so its own place is reset at the very end.
  const int moved = _offBody.back();
  _offBody[static_cast<size_t>(rec.offBodyAt)] = moved;
  _colliders[static_cast<size_t>(moved)].offBodyAt = rec.offBodyAt;
  _offBody.pop_back();
  rec.offBodyAt = -1;
}

void ColliderTable::RefilterAll() {
  for (ColliderRecord& rec : _colliders) {
    if (!rec.inUse) continue;
    for (b2Fixture* f : rec.fixtures) f->Refilter();
  }
  for (b2Body* b = _state.world.GetBodyList(); b != nullptr; b = b->GetNext()) {
    // A contact begins only when one of its bodies is awake, so sleepers are roused to let newly
    // allowed pairs start.
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
}

void ColliderTable::DetachAll(BodySlot& slot) {
  // Box2D destroys the fixtures with the body; the colliders join their next owner at the flush.
  for (int index : slot.colliders) {
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    for (uint32_t entry : rec.entries) _state.index.Remove(entry);
    rec.entries.clear();
    rec.fixtures.clear();
    rec.shapes.clear();
    rec.shapeOfFixture.clear();
    // The owner is cleared directly, because Detach would erase from the list this loop is
    // walking.
    rec.owner = {};
    QueueDirty(index);
  }
  slot.colliders.clear();
  _state.listeners.Invalidate();
}

void ColliderTable::RebuildPending() {
  // The size is read again in each round and `queued` is cleared before the rebuild, so an index
  // queued meanwhile is handled in this same pass.
  for (size_t i = 0; i < _dirty.size(); ++i) {
    int index = _dirty[i];
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    rec.queued = false;
    // A slot freed since it was queued is skipped.
    if (rec.inUse && rec.dirty) Rebuild(index);
  }
  _dirty.clear();
}

int ColliderTable::shapeCount() const {
  int count = 0;
  for (const ColliderRecord& rec : _colliders) {
    if (rec.inUse) count += static_cast<int>(rec.fixtures.size());
  }
  return count;
}

}  // namespace engine::detail
