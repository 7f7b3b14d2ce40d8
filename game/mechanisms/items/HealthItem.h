#pragma once
// Hit points back for the player; reports its value from its own position.

#include "game/mechanisms/items/Item.h"

namespace game {

class HealthItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<HealthItem>& t) { t.Base<Item>(); }
};

}  // namespace game
