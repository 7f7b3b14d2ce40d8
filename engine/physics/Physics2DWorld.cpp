/*
 * Holds the world's 2D physics module as a thin front: calls on it pass to the PhysicsState it
 * owns, which holds the Box2D world, the collision filter and the step count. Find also keeps a
 * static cache of the last world asked for, which Get reads first and the destructor clears.
 * Vectors change to and from Box2D's type at this boundary.
 */
#include "engine/physics/Physics2DWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Physics2DWorld::Physics2DWorld() : _state(std::make_unique<detail::PhysicsState>()) {}

Physics2DWorld::~Physics2DWorld() {
  // Another world's module may have taken the cache since, so only our own entry is cleared. Left
  // behind, it would dangle, and a new World at the same address would match it in Get.
  if (s_cached == this) {
    s_cached = nullptr;
    s_cachedWorld = nullptr;
  }
}

Physics2DWorld& Physics2DWorld::Find(World& world) {
  Physics2DWorld& physics = world.GetSystem<Physics2DWorld>();
  s_cachedWorld = &world;
  s_cached = &physics;
  return physics;
}

void Physics2DWorld::OnFixedStep(float step) { _state->Step(step); }

void Physics2DWorld::OnComponentDestroyed(Component& component) { _state->ForgetComponent(component); }

Vector2 Physics2DWorld::gravity() const { return detail::FromB2(_state->world.GetGravity()); }

void Physics2DWorld::SetGravity(Vector2 gravity) {
  _state->world.SetGravity(detail::ToB2(gravity));
  // Sleeping bodies would not notice otherwise.
  for (b2Body* b = _state->world.GetBodyList(); b != nullptr; b = b->GetNext()) {
    // Gravity accelerates dynamic bodies alone, so static and kinematic ones are left as they are.
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

bool Physics2DWorld::LayersCollide(int layerA, int layerB) const {
  return _state->filter.LayersCollide(layerA, layerB);
}

void Physics2DWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
  _state->filter.SetLayersCollide(layerA, layerB, collide);
}

void Physics2DWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  _state->filter.IgnorePair(a, b, ignore);
}

bool Physics2DWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
  return _state->filter.IsPairIgnored(a, b);
}

bool Physics2DWorld::IsValid(BodyHandle handle) const { return _state->Native(handle) != nullptr; }

Rigidbody2D* Physics2DWorld::Resolve(BodyHandle handle) const {
  const detail::BodySlot* slot = _state->Slot(handle);
  // A live slot can have no rigidbody, so nullptr here does not prove the handle stale; IsValid
  // tells that.
  return slot != nullptr ? slot->rigidbody : nullptr;
}

void Physics2DWorld::FlushChanges() { _state->Flush(false); }

int Physics2DWorld::bodyCount() const { return _state->bodyCount() - 1; }  // less the joints' world anchor

int Physics2DWorld::shapeCount() const { return _state->shapeCount(); }

int64_t Physics2DWorld::stepCount() const { return _state->steps; }

}  // namespace engine
