/*
 * Pushes dynamic bodies up and slows them down while their solid colliders touch a trigger
 * collider on an object with a buoyancy effector. For each effector, Apply walks the touching
 * pairs, cuts the trigger's outlines off at the surface height, clips the other collider's
 * outlines to what remains, and turns the shared area and its centroid into lift and drag. Poses,
 * contacts and collider records come from the shared PhysicsState. The three outline lists are
 * overwritten by every pair, so nothing may hold on to their contents.
 */
#include "engine/physics/EffectorSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

// Two convex outlines meet in at most as many vertices as both have; ClipPolygon swaps the three
// lists, so each gets room for that from the start.
constexpr size_t CLIP_ROOM = 2 * MAX_OUTLINE_POINTS + 1;

EffectorSet::EffectorSet(PhysicsState& state) : _state(state) {
  _fluid.reserve(CLIP_ROOM);
  _piece.reserve(CLIP_ROOM);
  _clipped.reserve(CLIP_ROOM);
}

void EffectorSet::Add(BuoyancyEffector2D& effector) {
  // A second entry for the same effector would apply its lift and drag twice.
  if (std::find(_effectors.begin(), _effectors.end(), &effector) == _effectors.end())
    _effectors.push_back(&effector);
}

void EffectorSet::Remove(BuoyancyEffector2D& effector) { std::erase(_effectors, &effector); }

bool EffectorSet::OnObject(const GameObject& object) const {
  return std::any_of(_effectors.begin(), _effectors.end(),
                     [&](const BuoyancyEffector2D* e) { return e->gameObject() == &object; });
}

void EffectorSet::Apply() {
  if (_effectors.empty()) return;
  b2Vec2 gravity = _state.world.GetGravity();
  std::vector<b2Vec2>& fluid = _fluid;
  std::vector<b2Vec2>& piece = _piece;
  for (BuoyancyEffector2D* effector : _effectors) {
    GameObject* fluidObject = effector->gameObject();
    Transform* ft = fluidObject->transform();
    // World height of the surface, level even when the object is rotated. With position y 2,
    // surfaceLevel 0.5 and scale y -4 it is 2 + 0.5 * 4 = 4; fabs keeps a mirrored object from
    // turning the offset over.
    float surface = ft->position().y + effector->surfaceLevel * std::fabs(ft->lossyScale().y);
    _state.contacts.ForEachTouchingPair([&](Collider2D& a, Collider2D& b) {
      Collider2D* fluidCollider = nullptr;
      Collider2D* other = nullptr;
      if (a.gameObject() == fluidObject && a.isTrigger()) {
        fluidCollider = &a;
        other = &b;
      } else if (b.gameObject() == fluidObject && b.isTrigger()) {
        fluidCollider = &b;
        other = &a;
      }
      if (fluidCollider == nullptr || other->isTrigger()) return;  // only solid colliders displace fluid
      const ColliderRecord* fr = _state.Record(*fluidCollider);
      const ColliderRecord* orec = _state.Record(*other);
      if (fr == nullptr || orec == nullptr) return;
      b2Body* fluidBody = _state.Native(fr->owner);
      BodySlot* slot = _state.Slot(orec->owner);
      if (fluidBody == nullptr || slot == nullptr || slot->body->GetType() != b2_dynamicBody) return;
      b2Body* body = slot->body;

      float submerged = 0;
      b2Vec2 weighted(0, 0);
      for (const QueryShape& fs : fr->shapes) {
        ShapeOutline(fs, fluidBody->GetTransform(), fluid);
        ClipPolygon(fluid, b2Vec2(0, 1), surface, _clipped);
        if (fluid.size() < 3) continue;
        // Counter-clockwise, so each edge's outward normal is (dy, -dx).
        float signedArea = 0;
        for (size_t i = 0; i < fluid.size(); ++i)
          signedArea += b2Cross(fluid[i], fluid[(i + 1) % fluid.size()]);
        // A clockwise outline would turn every edge normal inwards, and the clipping below would
        // keep the part outside the fluid.
        if (signedArea < 0) std::reverse(fluid.begin(), fluid.end());
        for (const QueryShape& os : orec->shapes) {
          if (!os.solidArea) continue;
          ShapeOutline(os, body->GetTransform(), piece);
          // Cutting the piece by each fluid edge in turn leaves the intersection, which holds
          // because the fluid outline is convex.
          for (size_t i = 0; i < fluid.size() && piece.size() >= 3; ++i) {
            b2Vec2 e = fluid[(i + 1) % fluid.size()] - fluid[i];
            b2Vec2 n(e.y, -e.x);
            ClipPolygon(piece, n, b2Dot(n, fluid[i]), _clipped);
          }
          b2Vec2 centroid;
          float area = PolygonAreaCentroid(piece, centroid);
          submerged += area;
          weighted += area * centroid;
        }
      }
      // Touching without shared area gives no force, and the division below needs a positive area.
      if (submerged <= 0) return;
      b2Vec2 centroid = (1.0f / submerged) * weighted;
      float bodyArea = 0;
      for (int index : slot->colliders) {
        const ColliderRecord& rec = _state.colliders.RecordAt(index);
        if (rec.collider->isTrigger()) continue;
        for (const QueryShape& s : rec.shapes) bodyArea += ShapeArea(s);
      }
      // Share of the whole body that this pair has under the surface: 1 of 4 area units gives
      // 0.25. Overlapping shapes can count an area twice, hence the cap at 1.
      float fraction = bodyArea > 0 ? std::min(1.0f, submerged / bodyArea) : 1.0f;
      // Weight of the displaced fluid, against gravity: density 2, area 0.5, gravity scale 1 and
      // gravity (0, -10) give (0, 10).
      b2Vec2 lift = (-effector->density * submerged * body->GetGravityScale()) * gravity;
      b2Vec2 velocity = body->GetLinearVelocityFromWorldPoint(centroid);
      b2Vec2 drag = (-effector->linearDrag * body->GetMass() * fraction) * velocity;
      // Acting at the submerged centroid, not the centre of mass, lets the force turn the body
      // too. The false leaves a sleeping body asleep.
      body->ApplyForce(lift + drag, centroid, false);
      body->ApplyTorque(-effector->angularDrag * body->GetInertia() * fraction * body->GetAngularVelocity(),
                        false);
    });
  }
}

}  // namespace engine::detail
