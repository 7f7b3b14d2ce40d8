/*
 * Fires an enemy's bullets from a coroutine that winds up, creates each bullet and launches it a
 * frame later. Init supplies the owner and SetTarget the target; for aimed shots Aim leaves the
 * launch velocity in currentVelo, or NaN in shootForce when there is no arc. isAttacking spans the
 * routine from wind-up to end, so each exit after it is set must clear it.
 */
#include "game/enemies/Attack.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/Character.h"
#include "game/foundation/Extended.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/DamageOnTouch.h"

namespace game {

void Attack::Init(Character* owner) {
  main = owner;
  canAttack = true;
}

// Ignored unless aimTarget is set. A null target is accepted and makes Aim report no solution.
void Attack::SetTarget(engine::Transform* target) {
  if (aimTarget) aimTargetTransform = target;
}

void Attack::SetCanDamage(bool value) {
  canAttack = value;
  for (const auto& part : damagesOnTouch) {
    if (part) part->SetCanDamage(value);
  }
}

// Before Init there is no owner, which also counts as dead.
bool Attack::OwnerDead() const { return !main || main->IsDead(); }

void Attack::PlayAttackSound() {
  if (attackSound && main && main->simpleAudio) main->simpleAudio->Play(attackSound, false);
}

void Attack::PlayAttackAnimation(bool loop) {
  if (!main || !main->animator) return;
  Animator* animator = main->animator.get();
  if (loop) {
    animator->PlayAttack(true, 0);
    return;
  }
  // The animator calls this only while it lives (its entries' callbacks are tied to it), so a
  // plain pointer serves, and the callback fits in place.
  animator->PlayAttack(false, 0, [animator] { animator->PlayIdle(true, 0); });
}

void Attack::Calculate() { Aim(true); }

void Attack::Aim(bool checkFacing) {
  if (!aimTargetTransform || mainWeapon.empty() || !mainWeapon.front()) {
    shootForce = NO_SOLUTION;
    return;
  }
  const engine::Vector3 d = aimTargetTransform->position() - mainWeapon.front()->position();
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The apex above the muzzle: half the distance higher than the target. For a target 10 straight
  // below, d.y + length / 2 is -5, and the floor keeps the square root below from going negative.
  const float h = std::max(d.y + length / 2, MIN_APEX);
  if (checkFacing && main) {
    const game::FacingDirection facing = main->FacingDirection();
    if ((facing == game::FacingDirection::Right && d.x < 0) ||
        (facing == game::FacingDirection::Left && d.x > 0)) {
      shootForce = NO_SOLUTION;
      return;
    }
  }
  const float g = engine::Physics2D::gravity().y;
  // v is the upward speed that just reaches the apex, and t the later of the two times at the
  // target's height, on the way down. With gravity -8 and a target 8 to the right on the level, h
  // is 4, v is 8 and t is 2.
  const float v = std::sqrt(h * (-2 * g));
  const float t = std::max(Extended::QuadraticEquation(g / 2, v, -d.y, 1),
                           Extended::QuadraticEquation(g / 2, v, -d.y, -1));
  // In radians. In that example the angle is atan(2), so the horizontal speed is 8 / 2 = 4, which
  // covers the 8 units in 2 seconds. For a target to the left the angle, and with it shootForce
  // and the horizontal speed, is negative.
  currentShootAngle = std::atan(v * t / d.x);
  const float s = std::sin(currentShootAngle);
  const float c = std::cos(currentShootAngle);
  shootForce = v / s;
  currentVelo = {c * v / s, v};
}

void Attack::Shoot(bool loopAttack) { engine::RunTask(this, ShootRoutine(loopAttack)); }

// With a parent the bullet starts at the parent's origin and `position` is ignored.
engine::GameObject* Attack::MakeBullet(const std::shared_ptr<engine::Prefab>& prefab,
                                       engine::Transform* parent, engine::Vector3 position) {
  if (!prefab) return nullptr;
  engine::GameObject* made = nullptr;
  if (parent != nullptr) {
    made = engine::Instantiate(prefab, parent);
    if (made != nullptr) made->transform()->SetLocalPosition(engine::Vector3::zero());
  } else {
    made = engine::Instantiate(prefab, position);
  }
  return made;
}

engine::Task<> Attack::ShootRoutine(bool loopAttack) {
  // Checked before the animation starts, so a shot with no arc has no wind-up and leaves
  // isAttacking alone.
  if (aimTarget) {
    Calculate();
    if (!HasSolution()) co_return;
  }
  isAttacking = true;
  PlayAttackAnimation(loopAttack);
  co_await engine::Delay(shootDelay);
  if (OwnerDead()) {
    isAttacking = false;
    co_return;
  }
  // The target or the muzzle may have moved during the wind-up, so the arc is worked out again.
  // The whole burst then shares this velocity.
  if (aimTarget) {
    Calculate();
    if (!HasSolution() || mainWeapon.empty() || !mainWeapon.front()) {
      isAttacking = false;
      co_return;
    }
    for (int i = 0; i < bulletPerShot; ++i) {
      // Held by Ref because the bullet may be destroyed during the frame wait, which the test
      // before Spawn then catches.
      engine::Ref<engine::GameObject> made = MakeBullet(bullet, nullptr, mainWeapon.front()->position());
      co_await engine::NextFrame();
      if (OwnerDead()) break;
      if (made) {
        if (auto* b = made->GetComponent<Bullete>()) b->Spawn(game::FacingDirection::Left, currentVelo, 0);
      }
      PlayAttackSound();
      // The wait also follows the last bullet: three bullets at 0.3 seconds keep isAttacking set
      // for about 0.9 seconds after the wind-up.
      if (bulletPerShot != 1) co_await engine::Delay(bulletDelay);
      if (OwnerDead()) break;
    }
  } else {
    // Muzzles fire in turn, not together: each finishes its burst before the next begins. A break
    // on death leaves the inner loop, and the outer condition then ends the routine.
    for (size_t m = 0; m < mainWeapon.size() && !OwnerDead(); ++m) {
      engine::Ref<engine::Transform> muzzle = mainWeapon[m];
      for (int i = 0; i < bulletPerShot && muzzle; ++i) {
        engine::Ref<engine::GameObject> made = MakeBullet(bullet, muzzle.get(), {});
        co_await engine::NextFrame();
        if (OwnerDead()) break;
        if (made) {
          if (auto* b = made->GetComponent<Bullete>())
            b->Spawn(game::FacingDirection::Right, {}, bulletSpeed);
        }
        PlayAttackSound();
        if (bulletPerShot != 1) co_await engine::Delay(bulletDelay);
        if (OwnerDead()) break;
      }
    }
  }
  isAttacking = false;
}

// The base version only makes the sound; BossDragonAttack overrides it with a real volley.
void Attack::ShootParabola() { PlayAttackSound(); }

void Attack::Reflect(engine::TypeBuilder<Attack>& t) {
  t.Base<engine::Component>()
      .Field("damagesOnTouch", &Attack::damagesOnTouch)
      .Field("mainWeapon", &Attack::mainWeapon)
      .Field("bullet", &Attack::bullet)
      .Field("bulletPerShot", &Attack::bulletPerShot)
      .Field("bulletSpeed", &Attack::bulletSpeed)
      .Field("shootDelay", &Attack::shootDelay)
      .Field("bulletDelay", &Attack::bulletDelay)
      .Field("aimTarget", &Attack::aimTarget)
      .Field("straight", &Attack::straight)
      .Field("specialBulletTarget", &Attack::specialBulletTarget)
      .Field("attackSound", &Attack::attackSound)
      .Method("Shoot", &Attack::Shoot)
      .Method("SetCanDamage", &Attack::SetCanDamage);
}

ENGINE_REGISTER_TYPE(Attack)

}  // namespace game
