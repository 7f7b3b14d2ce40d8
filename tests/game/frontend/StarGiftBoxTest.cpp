// The star gift boxes: milestones against the stars since the cycle start, a claim per box, the new
// cycle after the third box, and no second claim while the bar empties.

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/PopupController.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/StarGiftBoxController.h"
#include "game/frontend/rewards/PopupReceiveItem.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using game::StarGiftBoxController;

class StarGiftBoxTest : public frontend_tests::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    auto table = std::make_shared<game::GiftBoxData>();
    for (int cost : {20, 10, 30}) {  // stored out of order: the milestones are taken ascending
      game::GiftBoxRewardGroup group;
      group.starCost = cost;
      table->giftBoxList.push_back(group);
    }
    data->starGiftBoxData = table;

    engine::GameObject* facadeObject = engine::GameObject::Create("Popups");
    facadeObject->SetActive(false);
    popups = facadeObject->AddComponent<game::PopupController>();
    auto* facade = facadeObject->AddComponent<game::PopupMenuController>();
    facade->popupReceiveItem = MakePopup<game::PopupReceiveItem>("ReceiveItem");
    facadeObject->SetActive(true);

    engine::GameObject* go = engine::GameObject::Create("Stars");
    go->SetActive(false);
    boxes = go->AddComponent<StarGiftBoxController>();
    boxes->progressBar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) boxes->rewardButton.push_back(MakeButton("Box" + std::to_string(i)));
    go->SetActive(true);
  }
  // Best results adding up to `total` stars.
  void EarnStars(int total) {
    for (int mission = 1; total > 0; ++mission) {
      game::GameResult r;
      r.chapter = 9;
      r.mission = mission;
      r.starCollected = std::min(total, 3);
      total -= r.starCollected;
      data->UpdateLevelResult(r);
    }
  }
  bool Available(int i) const { return boxes->rewardButton[static_cast<size_t>(i)]->interactable; }
  void Tap(int i) { boxes->rewardButton[static_cast<size_t>(i)]->onClick.Invoke(); }

  game::PopupController* popups = nullptr;
  StarGiftBoxController* boxes = nullptr;
};

TEST_F(StarGiftBoxTest, BoxesOpenAtTheirMilestonesSinceTheCycleStart) {
  EarnStars(52);
  data->ResetGiftBox();  // 52 stars with a last milestone of 30: the cycle starts at 30
  boxes->Init();
  EXPECT_EQ(boxes->currentStartSar, 30);
  EXPECT_TRUE(Available(0));
  EXPECT_TRUE(Available(1));
  EXPECT_FALSE(Available(2));
  EXPECT_NEAR(boxes->progressBar->fillAmount(), 22.0f / 30.0f, 1e-5f);

  Tap(0);
  EXPECT_TRUE(data->IsGiftBoxClaim(0));
  EXPECT_FALSE(Available(0));
  EXPECT_TRUE(Available(1));
  EXPECT_EQ(popups->stackCount(), 1);  // the receive-item popup
}

TEST_F(StarGiftBoxTest, ThirdBoxStartsANewCycle_AndCannotBeClaimedAgainWhileTheBarEmpties) {
  EarnStars(45);
  data->ResetGiftBox();  // the cycle starts at 30
  EarnStars(61);
  data->SetGiftBoxClaim(0);
  data->SetGiftBoxClaim(1);
  boxes->Init();
  ASSERT_TRUE(Available(2));

  Tap(2);
  EXPECT_EQ(boxes->currentStartSar, 60);
  EXPECT_FALSE(data->IsGiftBoxClaim(2));  // a new cycle, every claim cleared
  Seconds(0.5f);
  Tap(2);  // a second tap during the reset animation
  Tap(0);
  EXPECT_EQ(popups->stackCount(), 1);
  EXPECT_FALSE(data->IsGiftBoxClaim(2));
  EXPECT_FALSE(data->IsGiftBoxClaim(0));

  Seconds(1.6f);
  EXPECT_FLOAT_EQ(boxes->progressBar->fillAmount(), 0);
  EXPECT_FALSE(boxes->isResetting());
  EXPECT_FALSE(Available(0));  // 1 star since 60: locked until 70
  EarnStars(70);
  boxes->CheckAvailableGift(data->TotalStar());
  EXPECT_TRUE(Available(0));
}

}  // namespace
