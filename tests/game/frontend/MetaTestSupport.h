#pragma once
// The menu's meta-game screens under test: a frozen clock, a seeded generator, a fresh store, the data
// manager with the authored tables, the services object over the development ad SDK (rewarded ads
// loaded), a popup stack, and the menu's other popups replaced by recorders. Helpers build the small
// UI pieces the screens need and press buttons the way a finger does (only while interactable).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DevAdMediationSdk.h"
#include "engine/platform/Platform.h"
#include "game/foundation/PopupController.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/services/MediationAdClient.h"
#include "game/services/ServicesInstaller.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/game/frontend/UiTestBuilders.h"

namespace meta_tests {

using engine::GameObject;
using ui_test::Child;
using ui_test::MakeButton;
using ui_test::MakeImage;
using ui_test::MakeText;
using ui_test::Press;

class MetaTest : public data_tests::DataTest {
 protected:
  static constexpr float DT = 1.0f / 50.0f;

  void SetUp() override {
    DataTest::SetUp();
    engine::Platform::ResetToDevelopment();
    ads = &engine::Platform::Install(std::make_unique<engine::DevAdMediationSdk>());
    data = StartManager();
    game::InstallServices();
    Seconds(5);  // services start and both waves of ad loads
    GameObject* popups = GameObject::Create("Popups");
    controller = popups->AddComponent<game::PopupController>();
    game::MenuPopupLink::SetRoutes(
        {[this](const std::vector<game::RewardData>& rewards) { received.push_back(rewards); },
         [this](game::Currency currency) { notEnough.push_back(currency); },
         [this](const game::SkinInfo& skin, std::function<void()> complete) {
           unlockAsked.push_back(skin.id);
           unlockComplete = std::move(complete);
         },
         [this] { menuSkinUpdates++; }});
  }

  void TearDown() override {
    game::MenuPopupLink::ResetRoutes();
    DataTest::TearDown();
    engine::Platform::ResetToDevelopment();
    engine::Assets::ClearCache();
  }

  void Seconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f), DT); }

  // A rewarded ad that stays open until the test ends it.
  void HoldNextAd() {
    ads->Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::StaysOpen;
  }
  void EndAd(bool earned) {
    ads->CloseAd(engine::AdFormat::Rewarded, earned);
    ads->Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::Completed;
    Settle();
  }
  // An ad closed without its reward is reported as failed only after the wait for a late reward.
  void Settle() { Seconds(static_cast<float>(2 * game::MediationAdClient::LATE_REWARD_WAIT)); }
  // Every rewarded ad from now on closes early, until CompleteAds.
  void DeclineAds() {
    ads->Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::ClosedEarly;
  }
  void CompleteAds() {
    ads->Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::Completed;
  }

  // A popup that opens and closes at once (no display tween).
  template <class P>
  P* MakePopup(const std::string& name) {
    P* popup = ui_test::MakePopup<P>(name);
    popup->displayType = game::PopupDisplayType::None;
    return popup;
  }

  int Count(game::Currency currency) { return data->GetCurrency(currency); }

  game::GameDataManager* data = nullptr;
  game::PopupController* controller = nullptr;
  engine::DevAdMediationSdk* ads = nullptr;
  std::vector<std::vector<game::RewardData>> received;
  std::vector<game::Currency> notEnough;
  std::vector<int> unlockAsked;
  std::function<void()> unlockComplete;
  int menuSkinUpdates = 0;
};

}  // namespace meta_tests
