#pragma once
// A HUD booster button. It names its booster so the level start can find it; spending the stock
// and running the booster come with the booster HUD.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"

namespace game {

class BoosterUI final : public engine::Component {
 public:
  Currency boostType = Currency::InfinityBullet;

  void UseBooster() {}

  static void Reflect(engine::TypeBuilder<BoosterUI>& t) {
    t.Base<engine::Component>()
        .Field("boostType", &BoosterUI::boostType)
        .Method("UseBooster", &BoosterUI::UseBooster);
  }
};

}  // namespace game
