#pragma once
// The 2D physics module of a World (a thin layer over Box2D 2.4). Components reach it lazily with
// Physics2DWorld::Get(); game code normally uses the components and Physics2D instead.
//
// One fixed step, in this order: changed transforms are read into the bodies (a body whose
// transform was written since the last step is teleported there); new and changed colliders and
// joints join; fluids push their bodies; Box2D steps (nothing is created, destroyed or called back
// into game code during it); bodies write their transforms; the contacts found are sent to the
// ContactListener hooks.
//
// Layers: the collision matrix and gravity start from the project settings (assets/project.json).
// Matrix and pair-ignore changes apply from the next step. Box2D's category bits are not used:
// every pair that may touch is asked of our own filter. A trigger pair that no hook on either side
// acts on (ContactListener::TriggerLayers) gets no Box2D contact until one does;
// Collider2D::IsTouching tests such a pair's shapes itself.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace detail {
class PhysicsState;
}

class Physics2DWorld final : public System {
 public:
  // Steps before every other module of the fixed step (cameras following bodies come after).
  static constexpr int PRIORITY = -100;
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;

  Physics2DWorld();
  ~Physics2DWorld() override;

  // The current world's physics, made on first use.
  static Physics2DWorld& Get() {
    // Components ask on every call: the last answer stands while the same world is current.
    World& world = World::Current();
    if (&world == s_cachedWorld && s_cached != nullptr) return *s_cached;
    return Find(world);
  }

  int Priority() const override { return PRIORITY; }
  void OnFixedStep(float step) override;
  void OnComponentDestroyed(Component& component) override;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  bool LayersCollide(int layerA, int layerB) const;
  void SetLayersCollide(int layerA, int layerB, bool collide);
  void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;

  // Stale handles (their body gone, their slot reused) are refused: false and nullptr.
  bool IsValid(BodyHandle handle) const;
  Rigidbody2D* Resolve(BodyHandle handle) const;

  // Brings new and changed colliders, bodies and joints into the simulation now. Steps and queries
  // call it; tests and tools may too.
  void FlushChanges();

  // Box2D bodies (static holders of body-less colliders included), shapes and steps so far.
  int bodyCount() const;
  int shapeCount() const;
  int64_t stepCount() const;

  // The Box2D side, for engine/physics and benchmarks; game code never uses it.
  detail::PhysicsState& state() { return *_state; }
  const detail::PhysicsState& state() const { return *_state; }

 private:
  static Physics2DWorld& Find(World& world);

  // The world's own lookup by type is dearer than the pointer compare.
  static inline World* s_cachedWorld = nullptr;
  static inline Physics2DWorld* s_cached = nullptr;

  std::unique_ptr<detail::PhysicsState> _state;
};

}  // namespace engine
