/*
 * Handles trigger and collision contacts alike: it plays the pick-up effects, then asks the level,
 * if any, for the drone.
 */
#include "game/mechanisms/items/DroneItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void DroneItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectDrone();
}

void DroneItem::Collide(const engine::Collision2D& /*coll*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectDrone();
}

ENGINE_REGISTER_TYPE(DroneItem)

}  // namespace game
