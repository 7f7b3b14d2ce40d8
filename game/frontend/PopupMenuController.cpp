/*
 * Routes each menu request to one popup object through a single template, Open, so the public
 * methods differ mainly in which reference they pick and what they hand to that popup's Init. The
 * popup references and some of the methods are registered by name in Reflect. Awake caches the
 * PopupController that Open passes to Show, so requests have to come after Awake. The class itself
 * keeps nothing from a request once Open returns.
 */
#include "game/frontend/PopupMenuController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/frontend/daily/PopupDailyGift.h"
#include "game/frontend/daily/PopupDailyReward.h"
#include "game/frontend/popups/PopupBuyBooster.h"
#include "game/frontend/popups/PopupChapter.h"
#include "game/frontend/popups/PopupLevelStart.h"
#include "game/frontend/popups/PopupMap.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "game/frontend/popups/PopupSetting.h"
#include "game/frontend/rewards/PopupMiniReward.h"
#include "game/frontend/rewards/PopupReceiveItem.h"
#include "game/frontend/shop/PopupShop.h"
#include "game/frontend/shop/PopupSpecialOffer.h"
#include "game/frontend/skins/PopupCharacterProfile.h"
#include "game/frontend/skins/PopupUnlockSkin.h"
#include "game/frontend/wheel/PopupLuckyWheel.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupMenuController)

void PopupMenuController::Reflect(engine::TypeBuilder<PopupMenuController>& t) {
  // The registered names are plain strings, separate from the C++ identifiers, so renaming a
  // member does not rename its entry. ShowShop and ReceiveItem, for instance, have no entry and
  // cannot be looked up by name through this table.
  t.Base<Singleton<PopupMenuController>>()
      .Field("popupMap", &PopupMenuController::popupMap)
      .Field("popupSetting", &PopupMenuController::popupSetting)
      .Field("popupLevelStart", &PopupMenuController::popupLevelStart)
      .Field("popupCharacterProfile", &PopupMenuController::popupCharacterProfile)
      .Field("popupLuckyWheel", &PopupMenuController::popupLuckyWheel)
      .Field("popupDailyReward", &PopupMenuController::popupDailyReward)
      .Field("popupMiniReward", &PopupMenuController::popupMiniReward)
      .Field("popupChapter", &PopupMenuController::popupChapter)
      .Field("popupDailyGift", &PopupMenuController::popupDailyGift)
      .Field("popupReceiveItem", &PopupMenuController::popupReceiveItem)
      .Field("popupUnlockSkin", &PopupMenuController::popupUnlockSkin)
      .Field("popupBuyBooster", &PopupMenuController::popupBuyBooster)
      .Field("popupNotEnough", &PopupMenuController::popupNotEnough)
      .Field("popupShop", &PopupMenuController::popupShop)
      .Field("popupSpecialOffer", &PopupMenuController::popupSpecialOffer)
      .Field("popupStarter", &PopupMenuController::popupStarter)
      .Method("ShowPopupSetting", &PopupMenuController::ShowPopupSetting)
      .Method("ShowPopupChapter", &PopupMenuController::ShowPopupChapter)
      .Method("ShowPopupDailyReward", &PopupMenuController::ShowPopupDailyReward)
      .Method("ShowPopupMiniReward", &PopupMenuController::ShowPopupMiniReward)
      .Method("ShowPopupLuckyWheel", &PopupMenuController::ShowPopupLuckyWheel)
      .Method("ShowPopupProfile", &PopupMenuController::ShowPopupProfile)
      .Method("ShowPopupDailyGift", &PopupMenuController::ShowPopupDailyGift);
}

void PopupMenuController::Awake() {
  // This override replaces the base version, so the Singleton's own Awake has to be called
  // explicitly or it would not run.
  Singleton<PopupMenuController>::Awake();
  _controller = GetComponent<PopupController>();
}

// The body lives in this source file because only the methods below instantiate it. P must be a
// complete type here, which is why the popup headers are included above. init is called
// synchronously and at most once, so the callers' lambdas may capture parameters by reference and
// move out of them.
template <class P, class InitCall>
void PopupMenuController::Open(const engine::Ref<P>& popup, const char* field, InitCall init) {
  // With a null popup the method returns before init runs: the request has no effect beyond the
  // warning, and a callback that came with it is dropped uncalled. The field name is passed in
  // only for this message.
  if (!popup) {
    engine::Debug::LogWarning("PopupMenuController: {} is not set in the scene; nothing opens", field);
    return;
  }
  popup->gameObject()->SetActive(true);
  // Running Init ahead of Show means the popup does not appear with the data of its previous
  // opening.
  init(*popup);
  popup->Show(_controller.get());
}

void PopupMenuController::ShowPopupSetting() {
  Open(popupSetting, "popupSetting", [](PopupSetting& p) { p.Init(nullptr, nullptr, nullptr); });
}

void PopupMenuController::ShowPopupMap(int chapter) {
  Open(popupMap, "popupMap", [chapter](PopupMap& p) { p.Init(chapter); });
}

void PopupMenuController::ShowPopupStartLevel(const std::string& levelName, const std::string& sceneName) {
  Open(popupLevelStart, "popupLevelStart", [&](PopupLevelStart& p) { p.Init(levelName, sceneName); });
}

void PopupMenuController::ShowPopupProfile() {
  Open(popupCharacterProfile, "popupCharacterProfile", [](PopupCharacterProfile& p) { p.Init(); });
}

void PopupMenuController::ShowPopupLuckyWheel() {
  Open(popupLuckyWheel, "popupLuckyWheel", [](PopupLuckyWheel& p) { p.Init(); });
}

void PopupMenuController::ShowPopupDailyReward() {
  Open(popupDailyReward, "popupDailyReward", [](PopupDailyReward& p) { p.Init(); });
}

void PopupMenuController::ShowPopupMiniReward(int value) {
  Open(popupMiniReward, "popupMiniReward", [value](PopupMiniReward& p) { p.Init(value); });
}

void PopupMenuController::ShowPopupChapter() {
  Open(popupChapter, "popupChapter", [](PopupChapter& p) { p.Init(); });
}

void PopupMenuController::ShowPopupDailyGift() {
  Open(popupDailyGift, "popupDailyGift", [](PopupDailyGift& p) { p.Init(); });
}

void PopupMenuController::ShowBuyBoost(Currency type, Callback onBuy) {
  // onBuy is a by-value parameter, so moving it passes the std::function on without another copy.
  // The reference capture stays valid because the lambda finishes inside this call.
  Open(popupBuyBooster, "popupBuyBooster",
       [&](PopupBuyBooster& p) { p.Init(type, std::move(onBuy), nullptr); });
}

void PopupMenuController::ShowNotEnough(Currency type) {
  Open(popupNotEnough, "popupNotEnough", [type](PopupNotEnough& p) { p.Init(type, false, nullptr); });
}

void PopupMenuController::ShowShop(Currency type) {
  Open(popupShop, "popupShop", [type](PopupShop& p) { p.Init(type); });
}

void PopupMenuController::ReceiveItem(const std::vector<RewardData>& data) {
  Open(popupReceiveItem, "popupReceiveItem", [&](PopupReceiveItem& p) { p.Init(data); });
}

void PopupMenuController::ShowSpecialOffer(ShopId id) {
  // Both branches use the same popup class and the same Init; the id only selects which of the two
  // scene objects appears.
  if (id == ShopId::StarterPack) {
    Open(popupStarter, "popupStarter", [](PopupSpecialOffer& p) { p.Init(); });
  } else if (id == ShopId::SpecialOffer) {
    Open(popupSpecialOffer, "popupSpecialOffer", [](PopupSpecialOffer& p) { p.Init(); });
  }
}

void PopupMenuController::ShowPopupUnlockCharacter(const SkinInfo& skinInfo, Callback complete) {
  // complete is handed over to the popup, which decides when it runs; this method never calls it
  // itself.
  Open(popupUnlockSkin, "popupUnlockSkin",
       [&](PopupUnlockSkin& p) { p.Init(skinInfo, std::move(complete)); });
}

}  // namespace game
