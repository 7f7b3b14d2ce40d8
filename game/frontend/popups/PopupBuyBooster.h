#pragma once
// Buys boosters for coins, in the menu and in a level. Opens at an amount of 1; plus and minus change
// it (never below 1) and the price follows. Buying pays first and grants the boosters only once the
// payment has been accepted; a refused payment grants nothing and opens the not-enough popup. Closing
// without buying runs the caller's close action; buying runs its buy action instead.

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoostData.h"
#include "game/data/Currency.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupBuyBooster final : public BasePopup {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> descriptionTxt;
  engine::Ref<engine::Text> amountTxt;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Button> minusButton;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Image> icon;

  Callback onBuyComplete;
  int currentAmount = 1;
  int currentPrice = 0;
  std::optional<Boost> data;

  void Awake() override;
  void Init(Currency type, Callback onBuy, Callback onClose);
  void OnPlusClick();
  void OnMinusClick();
  void OnBuyClick();

  static void Reflect(engine::TypeBuilder<PopupBuyBooster>& t);

 private:
  void ShowAmount();
  void ShowNotEnoughCoin();
  void Grant();

  bool _bought = false;
};

}  // namespace game
