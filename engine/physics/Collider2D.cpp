/*
 * Connects a collider component to the physics world. Setters store their value and, while the
 * collider holds a table slot (`_record` of zero or more), pass the change on. Geometry changes
 * only queue a rebuild, whereas trigger flag, friction and bounciness go straight to the existing
 * fixtures. The bounds and point queries flush queued work first, then read the record's shapes
 * through the owning body's transform.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() { Physics2DWorld::Get().state().colliders.Add(*this); }

void Collider2D::OnDisable() {
  if (_record >= 0) Physics2DWorld::Get().state().colliders.Remove(*this);
}

void Collider2D::MarkShapeChanged() {
  if (_record >= 0) Physics2DWorld::Get().state().colliders.MarkDirty(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset == _offset) return;
  _offset = offset;
  MarkShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  if (_record >= 0) {
    detail::PhysicsState& state = Physics2DWorld::Get().state();
    state.colliders.UpdateFixtureFlags(*this);
    // A pair refused while it counted as a trigger pair has no contact to change over, so the
    // filter must have Box2D ask about it again.
    state.filter.TriggerChanged(*this);
  }
}

void Collider2D::SetFriction(float friction) {
  _friction = std::max(0.0f, friction);
  if (_record >= 0) Physics2DWorld::Get().state().colliders.UpdateFixtureFlags(*this);
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = std::max(0.0f, bounciness);
  if (_record >= 0) Physics2DWorld::Get().state().colliders.UpdateFixtureFlags(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The record's owner answers first, and a static holder's slot gives nullptr. Without an owner
  // yet, as between enabling and the first flush, the hierarchy is searched instead.
  if (_record >= 0) {
    const detail::PhysicsState& state = Physics2DWorld::Get().state();
    if (const detail::ColliderRecord* rec = state.Record(*this)) {
      if (const detail::BodySlot* slot = state.Slot(rec->owner)) return slot->rigidbody;
    }
  }
  return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::bounds() const {
  detail::PhysicsState& state = Physics2DWorld::Get().state();
  bool any = false;
  b2AABB box;
  auto add = [&](const b2AABB& b) {
    if (!any) {
      box = b;
      any = true;
    } else {
      box.Combine(b);
    }
  };
  if (_record >= 0) {
    // The flush can replace the shapes and move the collider to another body, so record and body
    // are looked up only afterwards.
    state.Flush(false);
    const detail::ColliderRecord* rec = state.Record(*this);
    const b2Body* body = rec != nullptr ? state.Native(rec->owner) : nullptr;
    if (body != nullptr) {
      for (const detail::QueryShape& shape : rec->shapes)
        add(detail::ComputeAABB(shape, body->GetTransform()));
    }
  }
  if (!any) {
    // Not in the simulation (or of zero size): the geometry as it stands.
    const Transform* t = transform();
    Vector3 p = t->position();
    Vector3 s = t->lossyScale();
    std::vector<ShapeDesc> descs;
    CollectShapes(descs, {s.x, s.y});
    for (const ShapeDesc& desc : descs) {
      // CollectShapes has applied scale and offset already. Rotation and position are added here,
      // which is why the box is then computed with an identity transform.
      ShapeDesc world = detail::TransformDesc(desc, {p.x, p.y}, t->rotation() * DEG2RAD);
      detail::QueryShape q = detail::ToQueryShape(world);
      if (q.count == 0) continue;
      b2Transform identity;
      identity.SetIdentity();
      add(detail::ComputeAABB(q, identity));
    }
    // With no usable piece the result is an empty box at the object's position, not at the offset.
    if (!any) return Bounds{{p.x, p.y}, {0, 0}};
  }
  b2Vec2 centre = box.GetCenter();
  b2Vec2 extents = box.GetExtents();
  // Box2D extents are half sizes: a box from x = 1 to x = 4 has centre 2.5 and extent 1.5, so the
  // width returned is 3.
  return Bounds{{centre.x, centre.y}, {extents.x * 2, extents.y * 2}};
}

int Collider2D::shapeCount() const {
  if (_record < 0) return 0;
  const detail::ColliderRecord* rec = Physics2DWorld::Get().state().Record(*this);
  // Counts fixtures as last built, without asking for a flush. One capsule can count as three.
  return rec != nullptr ? static_cast<int>(rec->fixtures.size()) : 0;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (_record < 0) return false;
  detail::PhysicsState& state = Physics2DWorld::Get().state();
  state.Flush(false);
  const detail::ColliderRecord* rec = state.Record(*this);
  const b2Body* body = rec != nullptr ? state.Native(rec->owner) : nullptr;
  if (body == nullptr) return false;
  for (const detail::QueryShape& shape : rec->shapes) {
    if (detail::ContainsPoint(shape, body->GetTransform(), detail::ToB2(point))) return true;
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  if (other == nullptr || _record < 0) return false;
  detail::PhysicsState& state = Physics2DWorld::Get().state();
  if (state.contacts.IsTouching(*this, *other)) return true;
  // Any other pair without a tracked contact is answered by the tracker alone.
  if (!state.filter.IsUnheard(*this, *other)) return false;
  // A trigger pair that nothing hears has no Box2D contact: its shapes are tested here.
  const detail::ColliderRecord* mine = state.Record(*this);
  const detail::ColliderRecord* theirs = state.Record(*other);
  if (mine == nullptr || theirs == nullptr) return false;
  for (const b2Fixture* a : mine->fixtures) {
    for (const b2Fixture* b : theirs->fixtures) {
      for (int i = 0; i < a->GetShape()->GetChildCount(); ++i) {
        for (int j = 0; j < b->GetShape()->GetChildCount(); ++j) {
          if (b2TestOverlap(a->GetShape(), i, b->GetShape(), j, a->GetBody()->GetTransform(),
                            b->GetBody()->GetTransform())) {
            return true;
          }
        }
      }
    }
  }
  return false;
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
  t.Base<Component>()
      .Field("offset", &Collider2D::_offset)
      .Field("isTrigger", &Collider2D::_isTrigger)
      .Field("friction", &Collider2D::_friction)
      .Field("bounciness", &Collider2D::_bounciness)
      .Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

ENGINE_REGISTER_TYPE(Collider2D)

void Collider2D::LeavePhysics(detail::PhysicsState& state) {
  if (_record >= 0) state.colliders.Remove(*this);
  // Runs even without a slot, because disabling a collider leaves its ignored pairs in the filter.
  state.filter.Forget(*this);
}

}  // namespace engine
