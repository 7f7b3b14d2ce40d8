// The lucky wheel: its spin tiers, the weighted pick, the turn onto the won slot, the locked buttons
// during a spin, the 24-hour reset (also during a spin) and a wheel with fewer slots than views.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Math.h"
#include "game/frontend/wheel/PopupLuckyWheel.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using engine::TimeSpan;
using game::Currency;

// Seven coin slots that never win by weight and one gem slot that always does.
std::string WheelTable(int coinSlots) {
  return R"({"rollPriceGem": 5, "resetPriceGem": 10, "freeRollCount": 1, "adRollCount": 2, "gemRollCount": 3,
    "wheelList": [
      {"groupId": "coins", "numberInWheel": )" +
         std::to_string(coinSlots) + R"(, "wheelItems": [
        {"currency": "Coin", "minValue": 100, "maxValue": 100, "divisibleBy": 1, "percent": 0}]},
      {"groupId": "gems", "numberInWheel": 1, "wheelItems": [
        {"currency": "Gem", "minValue": 7, "maxValue": 7, "divisibleBy": 1, "percent": 100, "firstReceive": true}]}
    ]})";
}

class PopupLuckyWheelTest : public MetaTest {
 protected:
  static constexpr int VIEWS = 8;

  void SetUp() override {
    MetaTest::SetUp();
    UseTable(7);
  }

  void UseTable(int coinSlots) {
    data->wheelData = data_tests::TableFromJson<game::WheelData>(WheelTable(coinSlots));
    wheel = MakePopup<game::PopupLuckyWheel>("PopupLuckyWheel");
    GameObject* root = wheel->gameObject();
    wheel->closeButton = MakeButton(root, "Close");
    wheel->refreshButton = MakeButton(root, "Refresh");
    wheel->freeButton = MakeButton(root, "Free");
    wheel->adButton = MakeButton(root, "Ad");
    wheel->gemButton = MakeButton(root, "Gem");
    wheel->countDownText = MakeText(root, "CountDown");
    wheel->gemText = MakeText(root, "GemPrice");
    wheel->refreshText = MakeText(root, "RefreshPrice");
    GameObject* spin = Child(root, "Wheel");
    wheel->spinTransform = spin->transform();
    wheel->follow = Child(root, "Follow")->transform();
    for (int i = 0; i < VIEWS; ++i) {
      GameObject* slot = Child(spin, "Slot" + std::to_string(i));
      auto* view = slot->AddComponent<game::WheelItem>();
      view->img = MakeImage(slot, "Img");
      view->valueText = MakeText(slot, "Value");
      wheel->wheelList.push_back(view);
    }
    root->SetActive(true);
  }

  void Open() {
    wheel->gameObject()->SetActive(true);
    wheel->Init();
    wheel->Show(controller);
  }

  // Presses the shown tier button and lets the wheel stop.
  bool SpinOnce() {
    for (auto* button : {wheel->freeButton.get(), wheel->adButton.get(), wheel->gemButton.get()}) {
      if (Press(button)) {
        Seconds(wheel->spinDuration + 0.1f);
        return true;
      }
    }
    return false;
  }

  int ClaimedSlots() {
    int n = 0;
    for (const auto& slot : data->GetCurrentWheel()) n += slot.claim ? 1 : 0;
    return n;
  }

  game::PopupLuckyWheel* wheel = nullptr;
};

TEST_F(PopupLuckyWheelTest, OneFreeTwoAdAndThreeGemSpinsThenNone) {
  data->SetCurrency(Currency::Gem, 100);
  Open();
  EXPECT_EQ(wheel->gemText->text, "5");
  EXPECT_EQ(wheel->refreshText->text, "10");
  const char* expected[] = {"Free", "Ad", "Ad", "Gem", "Gem", "Gem"};
  for (int spin = 0; spin < 6; ++spin) {
    SCOPED_TRACE(spin);
    EXPECT_EQ(wheel->freeButton->gameObject()->activeSelf(), std::string(expected[spin]) == "Free");
    EXPECT_EQ(wheel->adButton->gameObject()->activeSelf(), std::string(expected[spin]) == "Ad");
    EXPECT_EQ(wheel->gemButton->gameObject()->activeSelf(), std::string(expected[spin]) == "Gem");
    ASSERT_TRUE(SpinOnce());
    EXPECT_EQ(data->GetSpinCount(), spin + 1);
    EXPECT_EQ(ClaimedSlots(), spin + 1);
  }
  EXPECT_FALSE(SpinOnce());
  EXPECT_EQ(received.size(), 6u);
  EXPECT_EQ(Count(Currency::Gem), 100 - 3 * 5);
}

TEST_F(PopupLuckyWheelTest, TheSpinLocksTheButtonsAndGrantsTheSlotItStopsOn) {
  Open();
  ASSERT_TRUE(Press(wheel->freeButton.get()));
  EXPECT_TRUE(wheel->spinning());
  for (auto* b : {wheel->closeButton.get(), wheel->refreshButton.get(), wheel->freeButton.get(),
                  wheel->adButton.get(), wheel->gemButton.get()}) {
    EXPECT_FALSE(b->IsInteractable()) << b->name();
  }
  wheel->OnFreeButtonClick();  // even a call past the locked button starts no second spin
  Seconds(wheel->spinDuration + 0.1f);
  ASSERT_EQ(received.size(), 1u);
  // The heavy gem slot wins; the wheel stops on its view, turned from 0 in the negative direction.
  int won = -1;
  for (int i = 0; i < VIEWS; ++i) {
    if (wheel->wheelList[i]->Data()->claim) won = i;
  }
  ASSERT_GE(won, 0);
  EXPECT_EQ(received[0], (std::vector<game::RewardData>{{Currency::Gem, 7}}));
  EXPECT_EQ(*wheel->wheelList[won]->Data()->rewards, received[0]);
  EXPECT_NEAR(wheel->spinTransform->localRotation(), 45.0f * won - 3240.0f, 0.01f);
  EXPECT_NEAR(wheel->follow->localRotation(), wheel->spinTransform->localRotation(), 0.01f);
  EXPECT_EQ(data->GetSpinCount(), 1);
  EXPECT_TRUE(wheel->adButton->IsInteractable());

  // The slots left all weigh 0: the pick falls back to a uniform draw among them.
  std::set<int> picks;
  for (int i = 0; i < 40; ++i) picks.insert(wheel->GetRandomItem());
  EXPECT_GT(picks.size(), 3u);
  EXPECT_LT(*picks.rbegin(), wheel->unclaimedViews());
}

TEST_F(PopupLuckyWheelTest, ADeclinedAdOrTooFewGemsSpinsNothing) {
  Open();
  ASSERT_TRUE(SpinOnce());
  // While the ad plays every button is locked: a second tap asks for no second ad or spin.
  HoldNextAd();
  ASSERT_TRUE(Press(wheel->adButton.get()));
  EXPECT_FALSE(Press(wheel->adButton.get()));
  EXPECT_FALSE(Press(wheel->closeButton.get()));
  EndAd(false);
  DeclineAds();
  ASSERT_TRUE(Press(wheel->adButton.get()));
  Settle();
  EXPECT_FALSE(wheel->spinning());
  EXPECT_TRUE(wheel->adButton->IsInteractable());
  EXPECT_TRUE(wheel->closeButton->IsInteractable());
  EXPECT_EQ(data->GetSpinCount(), 1);

  ASSERT_TRUE(Press(wheel->refreshButton.get()));
  EXPECT_EQ(notEnough, std::vector<Currency>{Currency::Gem});
  EXPECT_EQ(data->GetSpinCount(), 1);

  // A new wheel paid with gems offers the free spin again.
  data->SetCurrency(Currency::Gem, 10);
  ASSERT_TRUE(Press(wheel->refreshButton.get()));
  EXPECT_EQ(Count(Currency::Gem), 0);
  EXPECT_EQ(data->GetSpinCount(), 0);
  EXPECT_EQ(ClaimedSlots(), 0);
  EXPECT_TRUE(wheel->freeButton->gameObject()->activeSelf());
}

TEST_F(PopupLuckyWheelTest, TheWheelIsReplacedTwentyFourHoursAfterItsCreation) {
  Open();
  ASSERT_TRUE(SpinOnce());
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromSeconds(1));
  Seconds(1.0f);
  EXPECT_EQ(wheel->countDownText->text, "Reset in: 23:59:59");
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromDays(1));
  Seconds(1.0f);
  EXPECT_EQ(data->GetSpinCount(), 0);
  EXPECT_EQ(ClaimedSlots(), 0);
  EXPECT_EQ(data->GetLastLuckyWheelCreateTime(), engine::Clock::Now());
  EXPECT_TRUE(wheel->freeButton->gameObject()->activeSelf());
}

TEST_F(PopupLuckyWheelTest, AResetDuringASpinWaitsForTheSpinToGrantItsSlot) {
  Open();
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1));
  ASSERT_TRUE(Press(wheel->freeButton.get()));
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1));
  Seconds(2.0f);
  EXPECT_TRUE(wheel->spinning());
  EXPECT_EQ(data->GetLastLuckyWheelCreateTime(), data_tests::FixedNow());  // not yet replaced
  Seconds(wheel->spinDuration);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], (std::vector<game::RewardData>{{Currency::Gem, 7}}));
  EXPECT_EQ(data->GetLastLuckyWheelCreateTime(), engine::Clock::Now());
  EXPECT_EQ(data->GetSpinCount(), 0);
  EXPECT_EQ(ClaimedSlots(), 0);
}

TEST_F(PopupLuckyWheelTest, AWheelWithFewerSlotsThanViewsLeavesTheRestEmpty) {
  UseTable(4);  // five slots for eight views
  Open();
  int shown = 0;
  for (const auto& view : wheel->wheelList) shown += view->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  ASSERT_TRUE(SpinOnce());
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(wheel->unclaimedViews(), 4);
}

}  // namespace
}  // namespace meta_tests
