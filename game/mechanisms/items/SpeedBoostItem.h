#pragma once
// A speed boost for the player.

#include "game/mechanisms/items/Item.h"

namespace game {

class SpeedBoostItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<SpeedBoostItem>& t) { t.Base<Item>(); }
};

}  // namespace game
