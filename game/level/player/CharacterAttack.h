#pragma once
// The player's two ways of hurting enemies: one bullet per press, with a 0.2 s wind-up and a
// reload, and the stomp bounce with a short slow motion. Neither deals damage: enemies, bricks and
// balloons recognise the bullet by its layer, and an enemy reports a stomp through the facade.
// Ammunition is counted by the level controller before it asks for a shot.

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CharacterController;

class CharacterAttack final : public engine::Component {
 public:
  static constexpr float WIND_UP_TIME = 0.2f;

  float pauseDuration = 0;  // real-time seconds of the stomp slow motion
  float timeScale = 1;      // the game's time scale meanwhile
  engine::Vector2 jumpOnEnemyForce;
  engine::Ref<engine::GameObject> fireBall;
  engine::Ref<engine::Transform> shootTransform;
  // Template whose root carries a CharacterBullet.
  std::shared_ptr<engine::Prefab> bullet;
  float reloadTime = 0;
  // From the start of a shot until its bullet is launched.
  bool isShooting = false;
  engine::Vector2 bulletSpeed;
  std::shared_ptr<engine::AudioClip> shootSfx;
  std::shared_ptr<engine::AudioClip> jumpOnEnemySfx;
  engine::Ref<CharacterController> controller;
  bool canAttack = true;
  bool canShoot = true;
  bool infiniteBullet = false;

  void Init(CharacterController* facade);
  engine::Task<> Shoot();
  engine::Routine Reload();
  bool CanShoot() const { return canShoot; }
  void OnAttackEnemy();
  engine::Routine AfterDamage();
  void SetCanAttack(bool value) {
    canAttack = value;
    canShoot = value;
  }
  void ActiveFireball(bool active);
  void ActiveInfiniteBullet(bool active) { infiniteBullet = active; }

  static void Reflect(engine::TypeBuilder<CharacterAttack>& t);
};

}  // namespace game
