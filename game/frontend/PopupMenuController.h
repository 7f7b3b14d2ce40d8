#pragma once
// The menu's popup facade. Every opening activates the popup, initialises it with this opening's data
// and actions, then shows it on the scene's popup stack (the PopupController on the same object).

#include <functional>
#include <string>
#include <vector>

#include "game/data/Currency.h"
#include "game/data/RewardData.h"
#include "game/data/ShopId.h"
#include "game/data/SkinData.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/Singleton.h"

namespace game {

class PopupMap;
class PopupSetting;
class PopupLevelStart;
class PopupCharacterProfile;
class PopupLuckyWheel;
class PopupDailyReward;
class PopupMiniReward;
class PopupChapter;
class PopupDailyGift;
class PopupReceiveItem;
class PopupUnlockSkin;
class PopupBuyBooster;
class PopupNotEnough;
class PopupShop;
class PopupSpecialOffer;

class PopupMenuController final : public Singleton<PopupMenuController> {
 public:
  using Callback = std::function<void()>;

  engine::Ref<PopupMap> popupMap;
  engine::Ref<PopupSetting> popupSetting;
  engine::Ref<PopupLevelStart> popupLevelStart;
  engine::Ref<PopupCharacterProfile> popupCharacterProfile;
  engine::Ref<PopupLuckyWheel> popupLuckyWheel;
  engine::Ref<PopupDailyReward> popupDailyReward;
  engine::Ref<PopupMiniReward> popupMiniReward;
  engine::Ref<PopupChapter> popupChapter;
  engine::Ref<PopupDailyGift> popupDailyGift;
  engine::Ref<PopupReceiveItem> popupReceiveItem;
  engine::Ref<PopupUnlockSkin> popupUnlockSkin;
  engine::Ref<PopupBuyBooster> popupBuyBooster;
  engine::Ref<PopupNotEnough> popupNotEnough;
  engine::Ref<PopupShop> popupShop;
  engine::Ref<PopupSpecialOffer> popupSpecialOffer;
  engine::Ref<PopupSpecialOffer> popupStarter;

  void Awake() override;

  void ShowPopupSetting();
  void ShowPopupMap(int chapter);
  void ShowPopupStartLevel(const std::string& levelName, const std::string& sceneName);
  void ShowPopupProfile();
  void ShowPopupLuckyWheel();
  void ShowPopupDailyReward();
  void ShowPopupMiniReward(int value);
  void ShowPopupChapter();
  void ShowPopupDailyGift();
  void ShowBuyBoost(Currency type, Callback onBuy);
  void ShowNotEnough(Currency type);
  void ShowShop(Currency type);
  void ReceiveItem(const std::vector<RewardData>& data);
  // Opens the starter pack or the special offer; any other id opens nothing.
  void ShowSpecialOffer(ShopId id);
  void ShowPopupUnlockCharacter(const SkinInfo& skinInfo, Callback complete);

  static void Reflect(engine::TypeBuilder<PopupMenuController>& t);

 private:
  // Activates the popup, runs its Init and shows it; a popup missing from the scene is logged.
  template <class P, class InitCall>
  void Open(const engine::Ref<P>& popup, const char* field, InitCall init);

  engine::Ref<PopupController> _controller;
};

}  // namespace game
