/*
 * Handles trigger contacts itself and leaves solid collisions to the base `Item::Collide`.
 */
#pragma once
// An extra life.

#include "game/mechanisms/items/Item.h"

namespace game {

class LifeItem final : public Item {
 public:
  void Triggered(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<LifeItem>& t) { t.Base<Item>(); }
};

}  // namespace game
