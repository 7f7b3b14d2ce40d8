#pragma once
// Calls the player's helper drone.

#include "game/mechanisms/items/Item.h"

namespace game {

class DroneItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<DroneItem>& t) { t.Base<Item>(); }
};

}  // namespace game
