/*
 * Handles trigger and collision contacts alike: effects first, then the health value goes to the
 * level, if there is one.
 */
#include "game/mechanisms/items/HealthItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void HealthItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectHealth(value, transform());
}

void HealthItem::Collide(const engine::Collision2D& /*coll*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectHealth(value, transform());
}

ENGINE_REGISTER_TYPE(HealthItem)

}  // namespace game
