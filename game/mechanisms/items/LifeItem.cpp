/*
 * Plays the shared pick-up effects, then passes `value` to the level controller if there is one.
 */
#include "game/mechanisms/items/LifeItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void LifeItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectLife(value);
}

ENGINE_REGISTER_TYPE(LifeItem)

}  // namespace game
