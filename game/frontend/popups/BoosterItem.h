#pragma once
// One booster cell of the level-start popup: the owned count, an owned or not-owned look, a toggle to
// choose the booster for the next level (usable only while the player owns one) and a buy button.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Currency.h"

namespace game {

class BoosterItem final : public engine::Component {
 public:
  using SelectCallback = std::function<void(Currency, bool)>;

  Currency booster = Currency::InfinityBullet;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::GameObject> ownerObj;
  engine::Ref<engine::GameObject> notOwnObj;
  engine::Ref<engine::Text> valueText;

  void Awake() override;
  void Init(SelectCallback onBoosterSelected);
  void Refresh();
  void OnBuyButtonClick();

  static void Reflect(engine::TypeBuilder<BoosterItem>& t);
};

}  // namespace game
