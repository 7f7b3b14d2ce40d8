/*
 * Flies a launched bullet until it touches one of its hit layers, leaves the view or runs out of
 * time. Spawn must come after Awake, which fetches the body and collider; it starts a tween for a
 * straight bullet or sets a velocity for a bouncing one. Update then counts the flight time and
 * removes a lost bullet, while both contact callbacks lead through TestHit to OnHit. _launched and
 * _hit bracket the flight: Lost and the timer work only between the two.
 */
#include "game/level/player/CharacterBullet.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"

namespace game {

void CharacterBullet::Awake() {
  _rigidBody = GetComponent<engine::Rigidbody2D>();
  _collider = GetComponent<engine::Collider2D>();
}

void CharacterBullet::Spawn(engine::Vector3 pos, FacingDirection direction, engine::Vector2 velocity) {
  const float facing = Sign(direction);
  transform()->SetPosition(pos);
  const engine::Vector3 scale = transform()->localScale();
  // Multiplying keeps the template's size and mirrors x only: with facing -1, a scale of 0.5
  // becomes -0.5.
  transform()->SetLocalScale({scale.x * facing, scale.y, 0});
  gameObject()->SetActive(true);
  _launched = true;
  _flightTime = 0;
  if (straight) {
    if (_rigidBody) {
      _rigidBody->SetIsKinematic(true);
      _rigidBody->SetUseFullKinematicContacts(true);
    }
    // Each loop continues from where the last one ended. At the default speed of 6, one leg of
    // 1000 units would take about 167 s, far longer than MAX_LIFETIME.
    engine::Tweens::MoveX(transform(), STRAIGHT_LEG * facing, bulletSpeed)
        ->SetRelative()
        ->SetSpeedBased()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Incremental);
  }
  if (bouncy) {
    // Kept after the launch as the reference for the rebound and for the speed cap in Update.
    _velocity = {velocity.x * facing, velocity.y};
    if (_rigidBody) _rigidBody->SetVelocity(_velocity);
  }
}

bool CharacterBullet::Lost() const {
  if (!_launched || _hit) return false;
  if (_flightTime >= MAX_LIFETIME) return true;
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const engine::Vector3 v = camera->WorldToViewportPoint(transform()->position());
  // With a margin of 0.1 the bullet survives while both viewport coordinates lie between -0.1 and
  // 1.1.
  return v.x < -VIEW_MARGIN || v.x > 1 + VIEW_MARGIN || v.y < -VIEW_MARGIN || v.y > 1 + VIEW_MARGIN;
}

void CharacterBullet::Update() {
  if (_launched && !_hit) {
    _flightTime += engine::Time::deltaTime();
    // A miss is not kept for the rest of the level.
    if (Lost()) {
      // The straight flight loops without end, so its tween has to be stopped before its target
      // goes away.
      engine::Tweens::Kill(transform());
      engine::Destroy(gameObject());
      return;
    }
  }
  if (!bouncy || _hit || !_rigidBody) return;
  // Gravity may not speed the bullet up beyond its launch: after a launch at (8, -4), falling at
  // -5 puts the velocity back to (8, -4).
  if (std::abs(_rigidBody->velocity().y) > std::abs(_velocity.y)) _rigidBody->SetVelocity(_velocity);
}

void CharacterBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other != nullptr) TestHit(other->gameObject());
}

void CharacterBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The rebound uses the launch speed and not the impact speed, so bounces do not die down: a
  // launch at (8, -4) leaves each contact at (8, 4). It comes before TestHit, which may end the
  // flight.
  if (bouncy && _rigidBody) _rigidBody->SetVelocity({_velocity.x, -_velocity.y});
  TestHit(collision.gameObject.get());
}

void CharacterBullet::TestHit(const engine::GameObject* other) {
  if (_hit || other == nullptr || !Extended::IsInLayerMask(other, layerHit)) return;
  OnHit();
}

engine::Task<> CharacterBullet::OnHit() {
  // Set before the wait, so that further contacts are ignored and Update cannot remove the bullet
  // as lost while the hit effect is showing.
  _hit = true;
  if (_collider) _collider->SetEnabled(false);
  if (_rigidBody) _rigidBody->SetIsKinematic(true);
  engine::Tweens::Kill(transform());
  if (hitEffect) hitEffect->SetActive(true);
  if (icon) icon->gameObject()->SetActive(false);
  co_await engine::Delay(HIT_LINGER);
  engine::Destroy(gameObject());
}

void CharacterBullet::Reflect(engine::TypeBuilder<CharacterBullet>& t) {
  t.Base<engine::Component>()
      .Field("layerHit", &CharacterBullet::layerHit)
      .Field("icon", &CharacterBullet::icon)
      .Field("hitEffect", &CharacterBullet::hitEffect)
      .Field("straight", &CharacterBullet::straight)
      .Field("bouncy", &CharacterBullet::bouncy)
      .Field("bulletSpeed", &CharacterBullet::bulletSpeed);
}

ENGINE_REGISTER_TYPE(CharacterBullet)

}  // namespace game
