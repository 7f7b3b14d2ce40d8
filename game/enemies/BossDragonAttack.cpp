/*
 * Replaces the base shots with two volleys run as coroutines: Shoot fires straight from each
 * muzzle in turn, and ShootParabola throws specialBossBullet on an arc from the first muzzle. Both
 * hold isAttacking from wind-up to end and stop launching once the owner is dead.
 */
#include "game/enemies/BossDragonAttack.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/Character.h"

namespace game {

// The loop flag is ignored: each volley plays the attack once and then returns to idle.
void BossDragonAttack::Shoot(bool /*loopAttack*/) { engine::RunTask(this, StraightVolley()); }

// Skips the facing check, so a target behind the boss still gets an arc.
void BossDragonAttack::CalculateForBoss() { Aim(false); }

void BossDragonAttack::ShootParabola() { engine::RunTask(this, ArcVolley()); }

engine::Task<> BossDragonAttack::StraightVolley() {
  isAttacking = true;
  PlayAttackAnimation(false);
  co_await engine::Delay(shootDelay);
  // The loop condition also covers a death during the wind-up: nothing is fired and isAttacking is
  // still cleared below.
  for (size_t m = 0; m < mainWeapon.size() && !OwnerDead(); ++m) {
    engine::Ref<engine::Transform> muzzle = mainWeapon[m];
    for (int i = 0; i < bulletPerShot && muzzle && !OwnerDead(); ++i) {
      engine::Ref<engine::GameObject> made = MakeBullet(bullet, muzzle.get(), {});
      Bullete* b = made ? made->GetComponent<Bullete>() : nullptr;
      if (b != nullptr) b->BounceSpeed = bulletSpeed;
      co_await engine::NextFrame();
      if (OwnerDead()) break;
      if (made) {
        // Looked up again, since the bullet may have been destroyed during the wait and `b` would
        // then dangle.
        if (auto* launched = made->GetComponent<Bullete>())
          launched->Spawn(game::FacingDirection::Right, {}, bulletSpeed);
      }
      PlayAttackSound();
      if (bulletPerShot != 1) co_await engine::Delay(bulletDelay);
    }
  }
  isAttacking = false;
}

engine::Task<> BossDragonAttack::ArcVolley() {
  // Sounds once per volley, ahead of the wind-up, not once per bullet.
  PlayAttackSound();
  isAttacking = true;
  PlayAttackAnimation(false);
  co_await engine::Delay(shootDelay);
  // Aimed after the wind-up, where the target is by then. This must precede HasSolution, which
  // reads the result it leaves in shootForce; all bullets of the volley share the one velocity.
  CalculateForBoss();
  if (OwnerDead() || !HasSolution() || mainWeapon.empty() || !mainWeapon.front()) {
    isAttacking = false;
    co_return;
  }
  for (int i = 0; i < bulletPerShot && !OwnerDead(); ++i) {
    engine::Ref<engine::GameObject> made =
        MakeBullet(specialBossBullet, nullptr, mainWeapon.front()->position());
    co_await engine::NextFrame();
    if (OwnerDead()) break;
    if (made) {
      if (auto* b = made->GetComponent<Bullete>()) b->Spawn(game::FacingDirection::Left, currentVelo, 0);
    }
    if (bulletPerShot != 1) co_await engine::Delay(bulletDelay);
  }
  isAttacking = false;
}

void BossDragonAttack::Reflect(engine::TypeBuilder<BossDragonAttack>& t) {
  t.Base<Attack>().Field("specialBossBullet", &BossDragonAttack::specialBossBullet);
}

ENGINE_REGISTER_TYPE(BossDragonAttack)
ENGINE_REGISTER_TYPE(BossCactusAttack)

}  // namespace game
