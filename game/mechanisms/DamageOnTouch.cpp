/*
 * Filters contacts and passes damage to the level's player. Both contact callbacks go through
 * ShouldDamage to DamagePlayer, while ForceDamageToBall enters DamagePlayer directly and so works
 * even with CanDamage off. The object touched only decides whether to hit; the one hurt is the
 * player held by GamePlayController.
 */
#include "game/mechanisms/DamageOnTouch.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Extended.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void DamageOnTouch::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other != nullptr && ShouldDamage(other->gameObject())) DamagePlayer();
}

void DamageOnTouch::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The record may hold no object; ShouldDamage turns a null away.
  if (ShouldDamage(collision.gameObject.get())) DamagePlayer();
}

void DamageOnTouch::ForceDamageToBall() { DamagePlayer(); }

bool DamageOnTouch::ShouldDamage(const engine::GameObject* other) const {
  if (other == nullptr || !Extended::IsInLayerMask(other, layerToDamage)) return false;
  if (!CanDamage) return false;
  return other->CompareTag(PLAYER_TAG);
}

void DamageOnTouch::DamagePlayer() {
  GamePlayController* level = GamePlayController::Instance();
  // Without a level or a player the hit is dropped with a warning, which also covers a forced hit
  // outside a level.
  if (level == nullptr || !level->player) {
    engine::Debug::LogWarning("DamageOnTouch on \"{}\": no level player to hurt", gameObject()->name);
    return;
  }
  level->player->OnDamaged(damageType, damage, transform(), lostLifeWhenDie);
}

void DamageOnTouch::Reflect(engine::TypeBuilder<DamageOnTouch>& t) {
  t.Base<engine::Component>()
      .Field("damageType", &DamageOnTouch::damageType)
      .Field("lostLifeWhenDie", &DamageOnTouch::lostLifeWhenDie)
      .Field("damage", &DamageOnTouch::damage)
      .Field("isTrigger", &DamageOnTouch::isTrigger)
      .Field("layerToDamage", &DamageOnTouch::layerToDamage)
      .Method("SetCanDamage", &DamageOnTouch::SetCanDamage)
      .Method("ForceDamageToBall", &DamageOnTouch::ForceDamageToBall);
}

ENGINE_REGISTER_TYPE(DamageOnTouch)

}  // namespace game
