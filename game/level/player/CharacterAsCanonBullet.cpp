#include "game/level/player/CharacterAsCanonBullet.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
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
  if (!rigidBody) return;
  rigidBody->SetIsKinematic(false);
  if (_controller) rigidBody->SetGravityScale(_controller->JumpGravityScale());
  rigidBody->SetVelocity(_direction * _range);
  if (!_curve) SetAsBullet(false);
}

void CharacterAsCanonBullet::Reflect(engine::TypeBuilder<CharacterAsCanonBullet>& t) {
  t.Base<engine::Component>()
      .Field("rigidBody", &CharacterAsCanonBullet::rigidBody)
      .Field("collisionLayer", &CharacterAsCanonBullet::collisionLayer)
      .Field("speed", &CharacterAsCanonBullet::speed)
      .Field("trailEff", &CharacterAsCanonBullet::trailEff)
      .Method("SetCanShoot", &CharacterAsCanonBullet::SetCanShoot)
      .Method("Shoot", &CharacterAsCanonBullet::Shoot);
}

ENGINE_REGISTER_TYPE(CharacterAsCanonBullet)

}  // namespace game
