#pragma once
// A HUD booster button: shows the stock of its booster, runs one on a tap (or offers to buy one
// when the stock is empty) and shows the running overlay with its fill until the booster ends.
// Without a data manager it shows 99 and uses without spending.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Currency.h"

namespace game {

class BoosterUI final : public engine::Component {
 public:
  static constexpr int STANDALONE_AMOUNT = 99;

  Currency boostType = Currency::InfinityBullet;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> boosterAmountText;
  engine::Ref<engine::GameObject> activeDisplay;
  engine::Ref<engine::GameObject> unavailableIcon;
  engine::Ref<engine::Image> durationImage;
  int boosterAmount = 0;

  void Awake() override;
  void Start() override;

  void Refresh();
  void UseBooster();
  void Use(bool updateAmount);
  void UpdateBoosterAmount(int amount);
  void FillDuration(float fill);

  static void Reflect(engine::TypeBuilder<BoosterUI>& t);

 private:
  void ShowOverlay(bool visible);
};

}  // namespace game
