/*
 * Trigger and solid contacts end alike: effects first, then the magnet is reported, so a flung
 * item counts like a resting one.
 */
#include "game/mechanisms/items/MagnetItem.h"

#include "game/level/GamePlayController.h"

namespace game {

void MagnetItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectMagnet();
}

void MagnetItem::Collide(const engine::Collision2D& /*coll*/) {
  PickUpEffects();
  if (GamePlayController* level = Level()) level->CollectMagnet();
}

ENGINE_REGISTER_TYPE(MagnetItem)

}  // namespace game
