/*
 * Wires an enemy's parts together and forwards calls to them. StartUp hands the character to each
 * part present and starts the brain after them; later calls for facing, target and damage go to
 * whichever part handles them. OnDie stops the brain, reports the kill, disables collider, damage
 * and muzzles, and then lets the movers play their own death. Parts are optional, hence the null
 * check before each use.
 */
#include "game/enemies/Character.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Attack.h"
#include "game/enemies/Fly.h"
#include "game/enemies/Health.h"
#include "game/enemies/Movement.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void Character::Awake() { brain = GetComponent<AIBrain>(); }

void Character::StartUp() {
  if (health) health->Init(this);
  if (attack) attack->Init(this);
  if (move) move->Init(this);
  if (fly) fly->Init(this);
  if (animator) {
    animator->controller = this;
    animator->PlayIdle(true, 0);
  }
  // The brain comes last, so the parts it may drive already know their owner.
  if (brain) brain->StartUp(this);
}

game::FacingDirection Character::FacingDirection() const {
  if (move) return move->facingDirection;
  if (fly) return fly->facingDirection;
  // With no mover, a positive x scale means Left: 1 gives Left, while -1 and 0 give Right.
  return transform()->localScale().x > 0 ? game::FacingDirection::Left : game::FacingDirection::Right;
}

bool Character::IsDead() const { return health && health->IsDead(); }

void Character::SetTarget(engine::Transform* target) {
  if (move) move->SetPlayerTarget(target);
  if (attack && attack->aimTarget) attack->aimTargetTransform = target;
}

void Character::SetCanDamage(bool value) {
  if (attack) attack->SetCanDamage(value);
}

void Character::OnDie() {
  if (_died) return;
  // Set before any other work, so a call that comes back here during the death returns at once.
  _died = true;
  if (brain) brain->DeActiveBrain();
  if (GamePlayController* level = GamePlayController::Instance()) {
    // The kill counts when the player is alive or the level has none; an enemy that dies while the
    // player is dead adds nothing.
    if (!level->player || !level->player->IsDead()) level->KillEnemy();
  }
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  SetCanDamage(false);
  if (attack) {
    for (const auto& muzzle : attack->mainWeapon) {
      if (muzzle) muzzle->gameObject()->SetActive(false);
    }
  }
  if (move) move->OnDie();
  if (fly) fly->OnDie();
}

bool Character::CheckIsVisible() const {
  // Visibility is judged by the health part's icon; if the health, the icon or its drawable is
  // missing, the enemy counts as unseen.
  if (!health || !health->icon) return false;
  const auto* drawable = health->icon->GetComponent<engine::Drawable>();
  return drawable != nullptr && drawable->isVisible();
}

void Character::Reflect(engine::TypeBuilder<Character>& t) {
  t.Base<engine::Component>()
      .Field("attack", &Character::attack)
      .Field("health", &Character::health)
      .Field("move", &Character::move)
      .Field("fly", &Character::fly)
      .Field("animator", &Character::animator)
      .Field("simpleAudio", &Character::simpleAudio)
      .Method("OnDie", &Character::OnDie)
      .Method("SetCanDamage", &Character::SetCanDamage);
}

ENGINE_REGISTER_TYPE(Character)

}  // namespace game
