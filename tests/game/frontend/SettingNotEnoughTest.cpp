// The settings / pause popup and the not-enough popup in both scene kinds, and that a popup's buttons
// act once per opening.

#include <gtest/gtest.h>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/SoundManager.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "game/frontend/popups/PopupSetting.h"
#include "game/frontend/shop/PopupShop.h"
#include "game/frontend/shop/PopupSpecialOffer.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using game::Currency;

// Builds the settings and not-enough popups for a level and for the menu, and opens them through
// that scene's facade as the game would. The two facades are wired differently on purpose: the
// level has home, resume and replay buttons but no shop, the menu has a shop but no level buttons.
// Taps are made with onClick.Invoke, which calls the listeners directly, so acting once per
// opening has to be ensured by the popup itself. Tests that open a popup again after a tap first
// let 0.6 s pass for it to close.
class SettingNotEnoughTest : public frontend_tests::FrontendTest {
 protected:
  static game::PopupSetting* MakeSetting(bool ingame) {
    auto* p = MakePopup<game::PopupSetting>("Setting");
    p->IsIngame = ingame;
    p->bgm = engine::GameObject::Create("Bgm")->AddComponent<engine::Scrollbar>();
    p->sfx = engine::GameObject::Create("Sfx")->AddComponent<engine::Scrollbar>();
    // In the menu these three references stay empty, so the settings popup has to open without
    // them.
    if (ingame) {
      p->homeButton = MakeButton("Home");
      p->resumeButton = MakeButton("Resume");
      p->replayButton = MakeButton("Replay");
    }
    return p;
  }
  static game::PopupNotEnough* MakeNotEnough() {
    auto* p = MakePopup<game::PopupNotEnough>("NotEnough");
    // One panel for each currency the popup can explain. Star has none, which the gem test uses at
    // its end.
    p->notEnoughLife = engine::GameObject::Create("LifePanel");
    p->notEnoughCoin = engine::GameObject::Create("CoinPanel");
    p->notEnoughGem = engine::GameObject::Create("GemPanel");
    p->watchAdButton = MakeButton("WatchAd");
    p->shopButton = MakeButton("Shop");
    p->closeButton = MakeButton("Close");
    p->ingameDescription = MakeText("Gain");
    return p;
  }
  game::PopupInGameController* MakeLevelFacade() {
    engine::GameObject* go = engine::GameObject::Create("LevelPopups");
    // The facade's object stays inactive until its popups are assigned, so its activation code
    // does not meet empty references. The controller is added to the same object before the
    // facade.
    go->SetActive(false);
    go->AddComponent<game::PopupController>();
    auto* facade = go->AddComponent<game::PopupInGameController>();
    facade->popupSetting = MakeSetting(true);
    facade->popupNotEnough = MakeNotEnough();
    go->SetActive(true);
    return facade;
  }
  game::PopupMenuController* MakeMenuFacade() {
    engine::GameObject* go = engine::GameObject::Create("MenuPopups");
    go->SetActive(false);
    go->AddComponent<game::PopupController>();
    auto* facade = go->AddComponent<game::PopupMenuController>();
    facade->popupSetting = MakeSetting(false);
    facade->popupNotEnough = MakeNotEnough();
    facade->popupShop = MakePopup<game::PopupShop>("Shop");
    // The toggle is put on the tab's object before the container. Nothing here assigns
    // gemShopTab->toggle, yet a test reads it, so the container has to find it on its own object.
    engine::GameObject* gemTab = engine::GameObject::Create("GemTab", facade->popupShop->transform());
    gemTab->AddComponent<engine::Toggle>();
    facade->popupShop->gemShopTab = gemTab->AddComponent<game::ShopTabContainer>();
    go->SetActive(true);
    return facade;
  }
};

TEST_F(SettingNotEnoughTest, MenuSettings_HaveNoLevelButtons_AndShowTheStoredVolumes) {
  game::PopupMenuController* facade = MakeMenuFacade();
  // The volumes are stored before the popup opens, because opening copies them into the bars.
  // Moving a bar afterwards works the other way and writes to the sound manager.
  game::SoundManager::SetBgm(0.3f);
  game::SoundManager::SetSfx(0.8f);
  facade->ShowPopupSetting();
  game::PopupSetting* setting = facade->popupSetting.get();
  EXPECT_FALSE(setting->homeButton);
  EXPECT_NEAR(setting->bgm->value(), 0.3f, 1e-4f);
  EXPECT_NEAR(setting->sfx->value(), 0.8f, 1e-4f);
  setting->sfx->SetValue(0.5f);
  EXPECT_NEAR(game::SoundManager::GetSfx(), 0.5f, 1e-4f);
}

TEST_F(SettingNotEnoughTest, Pause_HidesReplayWithoutLives_ShowsItWithInfiniteLives) {
  game::PopupInGameController* facade = MakeLevelFacade();
  game::PopupSetting* pause = facade->popupSetting.get();
  data->SetCurrency(Currency::Life, 0);
  facade->ShowSetting(nullptr, nullptr, nullptr);
  EXPECT_FALSE(pause->replayButton->gameObject()->activeSelf());
  // The life counter is still 0 here; 30 minutes of infinite life alone must bring the replay
  // button back.
  data->AddInfinityLife(30);
  // Shown again without closing first, so the button's visibility has to be worked out at each
  // showing and not just once.
  facade->ShowSetting(nullptr, nullptr, nullptr);
  EXPECT_TRUE(pause->replayButton->gameObject()->activeSelf());
}

TEST_F(SettingNotEnoughTest, PauseButtons_ActOncePerOpening) {
  game::PopupInGameController* facade = MakeLevelFacade();
  game::PopupSetting* pause = facade->popupSetting.get();
  int home = 0;
  int replay = 0;
  facade->ShowSetting([&] { ++home; }, nullptr, [&] { ++replay; });
  // The first tap uses up the opening: the second home tap and the replay tap after it must both
  // be ignored, even though replay is a different button.
  pause->homeButton->onClick.Invoke();
  pause->homeButton->onClick.Invoke();  // a double tap
  pause->replayButton->onClick.Invoke();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(replay, 0);
  Seconds(0.6f);
  // A new opening takes new callbacks and frees the buttons again, so replay now runs for the
  // first time.
  facade->ShowSetting([&] { ++home; }, nullptr, [&] { ++replay; });
  pause->replayButton->onClick.Invoke();
  EXPECT_EQ(replay, 1);
}

TEST_F(SettingNotEnoughTest, LevelNotEnoughCoins_OffersTheAd_AndCloseRunsTheCallbackOnce) {
  game::PopupInGameController* facade = MakeLevelFacade();
  game::PopupNotEnough* popup = facade->popupNotEnough.get();
  int closed = 0;
  facade->ShowNotEnough(Currency::Coin, [&] { ++closed; });
  EXPECT_TRUE(popup->notEnoughCoin->activeSelf());
  EXPECT_FALSE(popup->notEnoughLife->activeSelf());
  // In a level the way out is the ad, and the shop button is hidden; in the menu it is the other
  // way round for gems.
  EXPECT_TRUE(popup->watchAdButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->shopButton->gameObject()->activeSelf());
  EXPECT_EQ(popup->ingameDescription->text, "Gain 3000");
  popup->closeButton->onClick.Invoke();
  popup->closeButton->onClick.Invoke();
  // Checked before any time passes: the callback runs with the tap, while the object is only
  // required to be inactive 0.6 s later.
  EXPECT_EQ(closed, 1);
  Seconds(0.6f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SettingNotEnoughTest, MenuNotEnoughGems_LeadsToTheShopsGemTab) {
  game::PopupMenuController* facade = MakeMenuFacade();
  game::PopupNotEnough* popup = facade->popupNotEnough.get();
  facade->ShowNotEnough(Currency::Gem);
  EXPECT_TRUE(popup->notEnoughGem->activeSelf());
  EXPECT_FALSE(popup->notEnoughCoin->activeSelf());
  EXPECT_TRUE(popup->shopButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->watchAdButton->gameObject()->activeSelf());
  // One tap does two things: it closes this popup, which counts as not open at once, and opens the
  // shop with the gem tab switched on.
  popup->shopButton->onClick.Invoke();
  EXPECT_FALSE(popup->isOpen());
  ASSERT_TRUE(facade->popupShop->gameObject()->activeSelf());
  EXPECT_TRUE(facade->popupShop->gemShopTab->toggle->isOn());
  // A kind without a panel keeps the previous opening's panel.
  Seconds(0.6f);
  facade->ShowNotEnough(Currency::Star);
  EXPECT_TRUE(popup->notEnoughGem->activeSelf());
}

TEST_F(SettingNotEnoughTest, SpecialOffer_OpensOnlyTheTwoOffers) {
  game::PopupMenuController* facade = MakeMenuFacade();
  // MakeMenuFacade leaves both offer popups unset, so this test assigns them itself before asking
  // for an offer.
  facade->popupSpecialOffer = MakePopup<game::PopupSpecialOffer>("Offer");
  facade->popupStarter = MakePopup<game::PopupSpecialOffer>("Starter");
  // DailyDeal is a valid shop id but has no popup of its own, so the request must open neither
  // offer.
  facade->ShowSpecialOffer(game::ShopId::DailyDeal);
  EXPECT_FALSE(facade->popupSpecialOffer->gameObject()->activeSelf());
  EXPECT_FALSE(facade->popupStarter->gameObject()->activeSelf());
  facade->ShowSpecialOffer(game::ShopId::StarterPack);
  EXPECT_TRUE(facade->popupStarter->gameObject()->activeSelf());
  EXPECT_FALSE(facade->popupSpecialOffer->gameObject()->activeSelf());
}

}  // namespace
