#pragma once
// A gem pick-up: reports its value from its own position.

#include "game/mechanisms/items/Item.h"

namespace game {

class GemItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<GemItem>& t) { t.Base<Item>(); }
};

}  // namespace game
