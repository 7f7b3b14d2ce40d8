#pragma once
// The player character's facade, on the object tagged "Player". It wires its six sibling
// components on the first frame, turns the held on-screen direction into steering every frame,
// routes the jump button to the movement or, in a cannon, to the cannon shot, and offers every
// operation the level, items, mechanisms and enemies call on the player. OnDamaged is the one way
// anything hurts the player.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "game/data/CharacterData.h"
#include "game/level/DamageType.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class CharacterAnimation;
class CharacterMovement;
class CharacterHealth;
class CharacterAttack;
class CharacterAsCanonBullet;
class CharacterMagnet;
class CannonLauncher;

class CharacterController final : public engine::Component {
 public:
  engine::Ref<CharacterAnimation> animation;
  engine::Ref<CharacterMovement> movement;
  engine::Ref<CharacterHealth> health;
  engine::Ref<CharacterAttack> attack;
  engine::Ref<CharacterAsCanonBullet> canonBullet;
  engine::Ref<CharacterMagnet> magnet;
  // The current skin's character entry; none without a data manager or without an entry.
  std::optional<CharacterInfo> characterInfo;

  void Start() override;
  void Update() override;
  void Init();

  // Touch.
  void MoveLeft(bool release);
  void MoveRight(bool release);
  void CancelAllMove() { _touchDirection = MoveDirection::None; }
  void Jump();
  void Shoot();
  bool CanControl() const;
  MoveDirection touchDirection() const { return _touchDirection; }

  // Damage, stomp and death.
  void OnDamaged(DamageType damageType, int damage, engine::Transform* damageObj, bool lostLife);
  void OnAttack();
  void JumpOnEnemy() { OnAttack(); }
  bool IsDead() const;
  bool IsShielded() const;
  CharacterHealth* Health() const { return health.get(); }
  void SetInviolable(bool active);
  void SetCanDamage(bool value);

  // Level flow.
  void Win();
  void Revive();
  void Heal(int amount);
  void Shield(bool active);
  void ActiveFireball(bool active);
  void ActiveInfiniteBullet(bool active);
  void ActiveMagnet(bool active);
  bool IsMagnetActive() const;
  void CollectingCoin();
  void Collected();
  void ActiveBoostSpeed(bool active);
  void CollectBullet(int /*amount*/) {}

  // Mechanisms.
  void SetOnCannon(CannonLauncher* cannon, engine::Vector2 direction, float range, bool curve,
                   bool facingLeft);
  void SetCanonCanShoot();
  void CanonShoot();
  float JumpGravityScale() const;
  bool IsGrounded() const;
  void SetForce(engine::Vector2 force, bool special);
  void SetForceInstant(engine::Vector2 force, bool special);

  // Pass-through queries and switches.
  FacingDirection FacingDir() const;
  float FxByForceTime() const;
  bool IsShooting() const;
  void SetCanControl(bool active);
  void SetKinematicBody(bool active);
  void ActiveCollider(bool active);
  void ActiveShadow(bool active);

  static void Reflect(engine::TypeBuilder<CharacterController>& t);

 private:
  MoveDirection _touchDirection = MoveDirection::None;
};

}  // namespace game
