// The level's not-enough popup paid by a rewarded ad: the ad's location names the missing kind, an
// earned ad adds the tuned amount and closes the popup without the close callback, an ad not earned
// leaves everything as it was.

#include <gtest/gtest.h>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/foundation/PopupController.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

// Runs the popup against a scripted ad service and checks the coin balance, the popup's state and
// the logged click. The fixture boots the services with ads, then builds the popup and the facade
// that opens it. Each test opens the popup through the facade, notes the balance and presses the
// watch button, so the result is measured as a difference.
class NotEnoughAdTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Set before the data manager is created, so that the manager works on this test's empty
    // store.
    engine::PlayerPrefs::Use(&store);
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    BootWithAllAds();
    engine::GameObject* go = engine::GameObject::Create("LevelPopups");
    go->SetActive(false);
    go->AddComponent<PopupController>();
    facade = go->AddComponent<PopupInGameController>();
    engine::GameObject* popupObject = engine::GameObject::Create("NotEnough");
    popupObject->SetActive(false);
    popup = popupObject->AddComponent<PopupNotEnough>();
    popup->notEnoughCoin = engine::GameObject::Create("CoinPanel");
    facade->popupNotEnough = popup;
    go->SetActive(true);
    // Clears what booting logged, so LastEvent finds only events from the test itself.
    analytics->ClearEvents();
  }
  void TearDown() override {
    ServicesTest::TearDown();
    // The store is a member of the fixture and is destroyed with it, so PlayerPrefs lets go of it
    // here, after the base teardown.
    engine::PlayerPrefs::Use(nullptr);
  }
  int Coins() { return GameDataManager::Instance()->GetCurrency(Currency::Coin); }

  engine::MemorySettingsStore store;
  PopupInGameController* facade = nullptr;
  PopupNotEnough* popup = nullptr;
};

TEST_F(NotEnoughAdTest, EarnedAd_AddsTheTunedCoins_AndClosesWithoutTheCloseCallback) {
  int closed = 0;
  facade->ShowNotEnough(Currency::Coin, [&] { ++closed; });
  const int before = Coins();
  popup->OnWatchAdClick();
  // Checked without stepping a frame: the scripted ad completes within the click. The amount is
  // read from the tuned values, so retuning doesn't break the test.
  EXPECT_EQ(Coins(), before + values->buyCoinRewardIngame);
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(closed, 0);
  const auto* click = LastEvent("ads_reward_in_game_click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(Describe(*click).front(), "reward_for=\"get_free_Coin\"");
}

TEST_F(NotEnoughAdTest, AdNotEarned_AddsNothing_AndStaysOpen) {
  // Set before the click, because the outcome applies when the ad is shown.
  ads->Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::ClosedEarly;
  facade->ShowNotEnough(Currency::Coin, nullptr);
  const int before = Coins();
  popup->OnWatchAdClick();
  // Leaves time for the wait for a late reward, so the balance is checked after the failure is
  // settled.
  Seconds(0.5f);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(popup->isOpen());
}

}  // namespace
}  // namespace game::testing
