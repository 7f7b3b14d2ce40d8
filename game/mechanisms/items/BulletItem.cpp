/*
 * Plays the pick-up effects on a trigger contact, then reports the value to the level, if there is
 * one.
 */
#include "game/mechanisms/items/BulletItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void BulletItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectBullet(value, transform());
}

ENGINE_REGISTER_TYPE(BulletItem)

}  // namespace game
