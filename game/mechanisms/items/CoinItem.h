#pragma once
// A coin. With the player's coin magnet off it is collected at the contact; with it on, its icon
// flies to the collecting body, homing in on it, and the coin is collected when it arrives about
// half a second later.

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "game/mechanisms/items/Item.h"

namespace game {

class CoinItem final : public Item {
 public:
  static constexpr float FLIGHT_TIME = 0.5f;

  void Triggered(engine::Collider2D* other) override;
  void Collide(const engine::Collision2D& coll) override;
  void SetCanCollect(bool active);
  bool flying() const { return _flying; }

  static void Reflect(engine::TypeBuilder<CoinItem>& t) {
    t.Base<Item>().Method("SetCanCollect", &CoinItem::SetCanCollect);
  }

 private:
  void FlyTo(engine::Transform* collector);
  void Collect();

  engine::Ref<engine::Transform> _target;
  bool _flying = false;
};

}  // namespace game
