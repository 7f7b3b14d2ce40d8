#pragma once
// How the meta-game screens reach the menu's other popups and its character: the receive-item popup,
// the not-enough popup, the skin-unlock confirmation and the menu's skin. Each goes to the menu's popup
// facade; a scene without one logs the request and opens nothing. Tests may replace the routes.

#include <functional>
#include <vector>

#include "game/data/Currency.h"
#include "game/data/RewardData.h"
#include "game/data/SkinData.h"

namespace game {

class MenuPopupLink final {
 public:
  using Callback = std::function<void()>;

  struct Routes {
    std::function<void(const std::vector<RewardData>&)> receiveItem;
    std::function<void(Currency)> showNotEnough;
    std::function<void(const SkinInfo&, Callback)> showUnlockCharacter;
    std::function<void()> updateMenuSkin;
  };

  MenuPopupLink() = delete;

  static void ReceiveItem(const std::vector<RewardData>& rewards);
  static void ShowNotEnough(Currency currency);
  static void ShowUnlockCharacter(const SkinInfo& skin, Callback complete);
  static void UpdateMenuSkin();

  // Routes set here win over the facade until ResetRoutes.
  static void SetRoutes(Routes routes);
  static void ResetRoutes();
};

}  // namespace game
