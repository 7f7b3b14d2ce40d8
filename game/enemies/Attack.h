#pragma once
// An enemy's shots: straight bullets that fly endlessly along each muzzle's axis, or aimed bullets
// on a gravity arc through the target, after a wind-up. Also arms and disarms the enemy's contact
// damage. The attack routine ends when the enemy dies: a dead enemy fires nothing more.

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class Character;
class DamageOnTouch;

class Attack : public engine::Component {
 public:
  static constexpr float NO_SOLUTION = std::numeric_limits<float>::quiet_NaN();
  static constexpr float MIN_APEX = 0.01f;

  std::vector<engine::Ref<DamageOnTouch>> damagesOnTouch;
  std::vector<engine::Ref<engine::Transform>> mainWeapon;
  std::shared_ptr<engine::Prefab> bullet;
  int32_t bulletPerShot = 1;
  float bulletSpeed = 25;
  float shootDelay = 0;
  float bulletDelay = 0.3f;
  bool aimTarget = false;
  bool straight = true;
  engine::Ref<Character> main;
  bool canAttack = false;
  bool isAttacking = false;
  engine::Ref<engine::Transform> aimTargetTransform;
  engine::Vector2 currentVelo;
  float shootForce = 0;
  float currentShootAngle = 0;
  std::vector<engine::Ref<engine::Transform>> specialBulletTarget;
  int32_t ShootTime = 0;
  std::shared_ptr<engine::AudioClip> attackSound;

  void Init(Character* owner);
  bool IsAttacking() const { return isAttacking; }
  const std::vector<engine::Ref<engine::Transform>>& SpecialBulletTarget() const {
    return specialBulletTarget;
  }
  void SetTarget(engine::Transform* target);
  void SetCanDamage(bool value);
  bool HasSolution() const { return !std::isnan(shootForce); }

  virtual void StartAttack() {}
  virtual void CalculateForBoss() {}
  virtual void Shoot(bool loopAttack);
  virtual void ShootParabola();
  void Calculate();

  static void Reflect(engine::TypeBuilder<Attack>& t);

 protected:
  // The owner is dead (or gone): routines stop at their next step.
  bool OwnerDead() const;
  void PlayAttackSound();
  // The attack animation on track 0, then idle looping when a non-looping one completes.
  void PlayAttackAnimation(bool loop);
  // Fills currentVelo, currentShootAngle and shootForce for a launch from `muzzle` through the aim
  // target; with `checkFacing` a target behind the enemy gives no solution.
  void Aim(bool checkFacing);
  engine::GameObject* MakeBullet(const std::shared_ptr<engine::Prefab>& prefab, engine::Transform* parent,
                                 engine::Vector3 position);

 private:
  engine::Task<> ShootRoutine(bool loopAttack);
};

}  // namespace game
