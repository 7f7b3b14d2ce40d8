/*
 * Handles trigger and collision contacts alike: effects first, then the gem's value goes to the
 * level, if there is one.
 */
#include "game/mechanisms/items/GemItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void GemItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectGem(value, transform());
}

void GemItem::Collide(const engine::Collision2D& /*coll*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectGem(value, transform());
}

ENGINE_REGISTER_TYPE(GemItem)

}  // namespace game
