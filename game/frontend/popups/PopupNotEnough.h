#pragma once
// Tells the player that lives, coins or gems are missing. In the menu it leads to the shop on the tab
// of the missing kind; in a level, where there is no shop, it offers coins or gems for a rewarded ad.
// One panel per kind; a kind other than Life, Coin or Gem leaves the panels of the previous opening.
// Once a button has acted, further taps of this opening are ignored.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Currency.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupNotEnough final : public BasePopup {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* GAIN_PREFIX = "Gain ";
  static constexpr const char* AD_LOCATION_PREFIX = "get_free_";
  // The level text of the ad is the scene name from this character on ("1-05" gives "05").
  static constexpr size_t LEVEL_TEXT_START = 2;

  engine::Ref<engine::GameObject> notEnoughCoin;
  engine::Ref<engine::GameObject> notEnoughGem;
  engine::Ref<engine::GameObject> notEnoughLife;
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> ingameDescription;

  Callback closeCallback;
  Currency type = Currency::Coin;

  void Awake() override;
  void Init(Currency currencyType, bool Ingame, Callback callback);
  void OnWatchAdClick();
  void OnShopClick();
  void OnCloseClick();

  static void Reflect(engine::TypeBuilder<PopupNotEnough>& t);

 private:
  bool TakeAction();

  bool _acted = false;
};

}  // namespace game
