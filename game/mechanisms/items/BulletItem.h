#pragma once
// Ammunition for the player's gun; reports its value from its own position.

#include "game/mechanisms/items/Item.h"

namespace game {

class BulletItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<BulletItem>& t) { t.Base<Item>(); }
};

}  // namespace game
