#pragma once
// The menu's shop: five tabs of entries (boosters, coins, gems, packs, special offers). The tabs and
// their entries are set up on the first opening; every opening focuses the tab of the asked kind.

#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "game/data/Currency.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/shop/ShopTabContainer.h"

namespace game {

class PopupShop final : public BasePopup {
 public:
  engine::Ref<ShopTabContainer> boostShopTab;
  engine::Ref<ShopTabContainer> coinShopTab;
  engine::Ref<ShopTabContainer> gemShopTab;
  engine::Ref<ShopTabContainer> packShopTab;
  engine::Ref<ShopTabContainer> specialShopTab;
  engine::Ref<engine::Button> closeButton;
  bool IsInitialized = false;

  void Awake() override;
  // Life and Booster focus the boost tab, Coin the coin tab, Gem the gem tab, anything else the
  // special tab.
  void Init(Currency type);
  void OnCloseButtonClick();
  // Opens the game's page in the platform store.
  void OnShareClick();

  static void Reflect(engine::TypeBuilder<PopupShop>& t);
};

}  // namespace game
