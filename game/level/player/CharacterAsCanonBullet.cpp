#include "game/level/player/CharacterAsCanonBullet.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"
#include "game/level/player/CannonLauncher.h"
#include "game/level/player/CharacterController.h"

namespace game {

void CharacterAsCanonBullet::SetAsBullet(bool active) {
  engine::Tweens::Kill(transform());
  if (rigidBody) {
    rigidBody->SetIsKinematic(active);
    rigidBody->SetVelocity(engine::Vector2::zero());
    rigidBody->SetUseFullKinematicContacts(active);
  }
  bulletActive = active;
}

void CharacterAsCanonBullet::SetCannon(CannonLauncher* cannon) { _cannon = cannon; }

void CharacterAsCanonBullet::SetDirectionAndRange(engine::Vector2 direction, float range, bool curve) {
  _direction = direction;
  _range = range;
  _curve = curve;
}

void CharacterAsCanonBullet::Shoot() {
  CannonLauncher* cannon = _cannon.get();
  if (cannon == nullptr || !_canShoot) return;
  _canShoot = false;
  transform()->SetParent(nullptr);
  cannon->Shoot([this] { Fire(); });
}

void CharacterAsCanonBullet::Fire() {
  _cannon.reset();
  if (!_curve) {
    const engine::Vector2 path = _direction * _range;
    engine::Tweens::Move(transform(), {path.x, path.y, 0}, speed)
        ->SetRelative()
        ->SetSpeedBased()
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([this] { SetAsBullet(false); });
    return;
  }
  if (!rigidBody) return;
  rigidBody->SetIsKinematic(false);
  if (_controller) rigidBody->SetGravityScale(_controller->JumpGravityScale());
  rigidBody->SetVelocity(_direction * _range);
}

void CharacterAsCanonBullet::Update() {
  if (!bulletActive || !_curve || _cannon || !rigidBody) return;
  if (rigidBody->velocity().y >= 0) return;
  // Past the top of the arc: steering and jumping return to the movement.
  bulletActive = false;
  if (_controller && !_controller->IsShielded()) _controller->SetInviolable(false);
}

void CharacterAsCanonBullet::GroundCollision(const engine::Collision2D& coll) {
  CancelInvoke();
  // While the cannon still holds the player (loading or waiting to fire), the body may reach into
  // the ground the cannon stands on: those contacts belong to the cannon, not to the flight. A
  // contact that began then does not begin again while it lasts, so the flight starts clear of it.
  if (!bulletActive || _cannon || !coll.gameObject) return;
  if (Extended::IsInLayerMask(coll.gameObject.get(), collisionLayer)) SetAsBullet(false);
}

void CharacterAsCanonBullet::RunEffect() {
  if (trailEff) engine::Instantiate(trailEff, transform()->position() - engine::Vector3{0, TRAIL_DROP, 0});
}

void CharacterAsCanonBullet::Reflect(engine::TypeBuilder<CharacterAsCanonBullet>& t) {
  t.Base<engine::Component>()
      .Field("rigidBody", &CharacterAsCanonBullet::rigidBody)
      .Field("collisionLayer", &CharacterAsCanonBullet::collisionLayer)
      .Field("speed", &CharacterAsCanonBullet::speed)
      .Field("trailEff", &CharacterAsCanonBullet::trailEff)
      .Method("SetCanShoot", &CharacterAsCanonBullet::SetCanShoot)
      .Method("Shoot", &CharacterAsCanonBullet::Shoot)
      .Method("GroundCollision", &CharacterAsCanonBullet::GroundCollision)
      .Method("RunEffect", &CharacterAsCanonBullet::RunEffect);
}

ENGINE_REGISTER_TYPE(CharacterAsCanonBullet)

}  // namespace game
