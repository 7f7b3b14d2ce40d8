#pragma once
// An enemy bullet: a straight tween flight along its muzzle's axis, or an arc on its body's
// velocity. The first contact with something of `layerHit` stops it, shows the hit effect and
// destroys it a second later. It hurts nothing itself; contact-damage parts on its template do.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class Bullete : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float FLIGHT_LENGTH = 1000;
  static constexpr float HIT_LIFETIME = 1;

  engine::LayerMask layerHit;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::GameObject> hitEffect;
  bool straight = true;
  bool Hit = false;
  engine::TweenHandle BulletMove;
  float BounceSpeed = 0;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void Spawn(FacingDirection direction, engine::Vector2 velocity, float bulletSpeed);
  engine::Collider2D* Collider() const { return _collider.get(); }
  engine::Rigidbody2D* RigidBody() const { return _rigidBody.get(); }

  static void Reflect(engine::TypeBuilder<Bullete>& t);

 protected:
  virtual void OnContact(engine::GameObject* other);
  // The hit: stop, hide, show the effect (optionally), destroy after a second.
  void HitRoutine(bool showEffect);
  engine::TweenHandle StraightTween(float distance, float speed);

 private:
  engine::Task<> DestroyLater();
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<engine::Rigidbody2D> _rigidBody;
};

// A bullet that turns back when it meets the ground and ends on an enemy without a hit effect.
class DouFireBullete final : public Bullete {
 public:
  engine::LayerMask enemyLayer;
  engine::LayerMask groundLayer;
  static void Reflect(engine::TypeBuilder<DouFireBullete>& t);

 protected:
  void OnContact(engine::GameObject* other) override;
};

// The cactus boss's bullet: an ordinary bullet under its own name.
class BossCactusBullete final : public Bullete {
 public:
  static void Reflect(engine::TypeBuilder<BossCactusBullete>& t) { t.Base<Bullete>(); }
};

}  // namespace game
