/*
 * Carries a bullet from Spawn to its end: a straight one rides an endless tween on a kinematic
 * body, any other is left to physics with a starting velocity. Collision and trigger callbacks
 * both lead to the virtual OnContact, which filters by layer and hands over to HitRoutine. The Hit
 * flag, set there first, lets a bullet end only once.
 */
#include "game/enemies/Bullete.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"

namespace game {

void Bullete::Awake() {
  _collider = GetComponent<engine::Collider2D>();
  _rigidBody = GetComponent<engine::Rigidbody2D>();
}

void Bullete::Spawn(FacingDirection direction, engine::Vector2 velocity, float bulletSpeed) {
  const engine::Vector3 s = transform()->localScale();
  // Mirroring has to come before StraightTween, which reads the flight direction from the
  // transform as it stands at that moment.
  transform()->SetLocalScale({s.x * Sign(direction), s.y, 0});
  gameObject()->SetActive(true);
  if (straight) {
    if (_rigidBody) {
      // Kinematic, so that gravity and forces leave the tween's path alone; full contacts let such
      // a body still report collisions with static and other kinematic bodies.
      _rigidBody->SetIsKinematic(true);
      _rigidBody->SetUseFullKinematicContacts(true);
    }
    BulletMove = StraightTween(FLIGHT_LENGTH, bulletSpeed);
    return;
  }
  if (_rigidBody) {
    _rigidBody->SetIsKinematic(false);
    _rigidBody->SetVelocity(velocity);
  }
}

engine::TweenHandle Bullete::StraightTween(float distance, float speed) {
  // Along the bullet's own x axis as drawn: its muzzle's turn and mirroring included.
  engine::Vector3 along = transform()->TransformPoint({1, 0, 0}) - transform()->TransformPoint({0, 0, 0});
  // The subtraction cancelled the position but kept scale, so the vector is brought to length 1: a
  // bullet scaled by 2 still gets a 1000-unit offset, not 2000. A zero scale has no direction and
  // falls back to world right.
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  along = length > 0 ? along * (1 / length) : engine::Vector3{1, 0, 0};
  const engine::Vector3 offset = along * distance;
  // Each loop starts where the last one ended, so the legs join into one flight that lasts until
  // the tween is killed. At speed 10 a 1000-unit leg takes 100 seconds.
  return engine::Tweens::Move(transform(), offset, speed)
      ->SetRelative()
      ->SetSpeedBased()
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental);
}

void Bullete::OnCollisionEnter2D(const engine::Collision2D& collision) {
  OnContact(collision.gameObject.get());
}

void Bullete::OnTriggerEnter2D(engine::Collider2D* other) {
  OnContact(other != nullptr ? other->gameObject() : nullptr);
}

void Bullete::OnContact(engine::GameObject* other) {
  if (other != nullptr && !Hit && Extended::IsInLayerMask(other, layerHit)) HitRoutine(true);
}

void Bullete::HitRoutine(bool showEffect) {
  Hit = true;
  if (_collider) _collider->SetEnabled(false);
  if (_rigidBody) {
    _rigidBody->SetVelocity(engine::Vector2::zero());
    _rigidBody->SetIsKinematic(true);
  }
  // Killing by transform stops every tween that moves the bullet, without needing a stored handle.
  engine::Tweens::Kill(transform());
  if (showEffect && hitEffect) hitEffect->SetActive(true);
  if (icon) icon->SetActive(false);
  engine::RunTask(this, DestroyLater());
}

engine::Task<> Bullete::DestroyLater() {
  co_await engine::Delay(HIT_LIFETIME);
  engine::World::Current().Destroy(gameObject());
}

void Bullete::Reflect(engine::TypeBuilder<Bullete>& t) {
  t.Base<engine::Component>()
      .Field("layerHit", &Bullete::layerHit)
      .Field("icon", &Bullete::icon)
      .Field("hitEffect", &Bullete::hitEffect)
      .Field("straight", &Bullete::straight);
}

ENGINE_REGISTER_TYPE(Bullete)

void DouFireBullete::OnContact(engine::GameObject* other) {
  // The base goes first: if the object is in layerHit it sets Hit, and the enemy and ground tests
  // below are skipped.
  Bullete::OnContact(other);
  if (other == nullptr || Hit) return;
  if (Extended::IsInLayerMask(other, enemyLayer)) {
    HitRoutine(false);
  } else if (Extended::IsInLayerMask(other, groundLayer)) {
    StraightTween(-FLIGHT_LENGTH, BounceSpeed);
  }
}

void DouFireBullete::Reflect(engine::TypeBuilder<DouFireBullete>& t) {
  t.Base<Bullete>()
      .Field("enemyLayer", &DouFireBullete::enemyLayer)
      .Field("groundLayer", &DouFireBullete::groundLayer);
}

ENGINE_REGISTER_TYPE(DouFireBullete)
ENGINE_REGISTER_TYPE(BossCactusBullete)

}  // namespace game
