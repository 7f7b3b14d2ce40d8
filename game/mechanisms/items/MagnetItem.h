#pragma once
// Switches on the player's coin magnet for a while.

#include "game/mechanisms/items/Item.h"

namespace game {

class MagnetItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<MagnetItem>& t) { t.Base<Item>(); }
};

}  // namespace game
