/*
 * Opens the shop on the tab that fits a requested currency and swaps the music while it is open.
 * Init is the entry point for each opening: it starts the shop track, sets the tabs up once and
 * then focuses one of them. Closing through OnCloseButtonClick brings the menu track back.
 */
#include "game/frontend/shop/PopupShop.h"
#include "game/frontend/SoundMenu.h"

#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Platform.h"
#include "game/services/RatingHelper.h"

namespace game {

void PopupShop::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
}

void PopupShop::Init(Currency type) {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayShopBGM();
  // ShopTabContainer::Init adds a toggle listener on each call, so repeating it would make one
  // toggle change run several times.
  if (!IsInitialized) {
    for (const auto& tab : {boostShopTab, coinShopTab, gemShopTab, packShopTab, specialShopTab}) {
      if (tab) tab->Init();
    }
    IsInitialized = true;
  }
  engine::Ref<ShopTabContainer> focus;
  switch (type) {
    case Currency::Life:
    case Currency::Booster:
      focus = boostShopTab;
      break;
    case Currency::Coin:
      focus = coinShopTab;
      break;
    case Currency::Gem:
      focus = gemShopTab;
      break;
    default:
      // The pack tab is set up above, but no kind leads to it; a Skin request, for example, lands
      // here.
      focus = specialShopTab;
      break;
  }
  if (focus) focus->OnFocus();
}

void PopupShop::OnCloseButtonClick() {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMenuBGM();
  Close();
}

void PopupShop::OnShareClick() {
  engine::Platform::Links().OpenURL(RatingHelper::StoreLink(engine::Platform::Application().Identifier()));
}

void PopupShop::Reflect(engine::TypeBuilder<PopupShop>& t) {
  t.Base<BasePopup>()
      .Field("boostShopTab", &PopupShop::boostShopTab)
      .Field("coinShopTab", &PopupShop::coinShopTab)
      .Field("gemShopTab", &PopupShop::gemShopTab)
      .Field("packShopTab", &PopupShop::packShopTab)
      .Field("specialShopTab", &PopupShop::specialShopTab)
      .Field("closeButton", &PopupShop::closeButton)
      .Method("OnCloseButtonClick", &PopupShop::OnCloseButtonClick)
      .Method("OnShareClick", &PopupShop::OnShareClick);
}

ENGINE_REGISTER_TYPE(PopupShop)

}  // namespace game
