/*
 * Both kinds of contact give the same boost: the effects play first, then the level controller, if
 * there is one, is told.
 */
#include "game/mechanisms/items/SpeedBoostItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void SpeedBoostItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectSpeedBoost();
}

void SpeedBoostItem::Collide(const engine::Collision2D& /*coll*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectSpeedBoost();
}

ENGINE_REGISTER_TYPE(SpeedBoostItem)

}  // namespace game
