/*
 * Runs the cloud's strike as a timed task. Strike places the bolt, starts the knock-back, switches
 * the attack object on and off after fixed waits and returns the cloud to idle. While isAttacking
 * is set, Update places the bolt again each frame, so it follows the cloud as the knock-back moves
 * it.
 */
#include "game/enemies/CloudAttack.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Character.h"
#include "game/enemies/Fly.h"

namespace game {

void CloudAttack::Update() {
  if (isAttacking) PlaceBolt();
}

void CloudAttack::StartAttack() { engine::RunTask(this, Strike()); }

void CloudAttack::PlaceBolt() {
  if (!lightningTop || !lightningBottom) return;
  const engine::Vector3 top = lightningTop->position();
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast({top.x, top.y}, engine::Vector2::down(), lightningDistance, groundLayer);
  // A trigger counts as no ground. With the top at y 12 and ground at 3 the bottom goes to 3;
  // without a hit and with a distance of 50 it goes to -38, straight below the top.
  if (hit && !hit.isTrigger) {
    const engine::Vector3 bottom = lightningBottom->position();
    lightningBottom->SetPosition({bottom.x, hit.point.y, bottom.z});
  } else {
    lightningBottom->SetPosition({top.x, top.y - lightningDistance, top.z});
  }
  if (!lightningRender) return;
  // Edge collider points are local to their object, so the ends are read as local positions, and
  // the line gets the same pair to match the collider.
  const engine::Vector3 a = lightningTop->localPosition();
  const engine::Vector3 b = lightningBottom->localPosition();
  lightningRender->SetPositions({a, b});
  if (auto* edge = lightningRender->GetComponent<engine::EdgeCollider2D>())
    edge->SetPoints({{a.x, a.y}, {b.x, b.y}});
}

engine::Task<> CloudAttack::Strike() {
  PlaceBolt();
  isAttacking = true;
  PlayAttackAnimation(true);
  PlayAttackSound();
  if (main && main->fly) main->fly->KnockBack(nullptr);
  co_await engine::Delay(STRIKE_DELAY);
  // A cloud killed during the delay stops here, before its attack object is switched on.
  if (OwnerDead()) {
    isAttacking = false;
    co_return;
  }
  if (attack) attack->SetActive(true);
  // The knock-back lasts a fixed time; waiting on its completion would hang if a new leg killed it.
  co_await engine::Delay(Fly::KNOCK_BACK_TIME - STRIKE_DELAY);
  // Together with the wait above, the attack object stays on for KNOCK_BACK_TIME plus 0.4 seconds.
  // It is switched off even if the cloud has died meanwhile; only the return to idle depends on
  // its being alive.
  co_await engine::Delay(STRIKE_HOLD);
  if (attack) attack->SetActive(false);
  isAttacking = false;
  if (!OwnerDead() && main && main->animator) main->animator->PlayIdle(true, 0);
}

void CloudAttack::Reflect(engine::TypeBuilder<CloudAttack>& t) {
  t.Base<Attack>()
      .Field("lightningTop", &CloudAttack::lightningTop)
      .Field("lightningBottom", &CloudAttack::lightningBottom)
      .Field("lightningRender", &CloudAttack::lightningRender)
      .Field("attack", &CloudAttack::attack)
      .Field("groundLayer", &CloudAttack::groundLayer)
      .Field("lightningDistance", &CloudAttack::lightningDistance);
}

ENGINE_REGISTER_TYPE(CloudAttack)

}  // namespace game
