// The receive-item popup: the grant switch for every reward kind by either button, the reveal of the
// claim button, one grant per showing, and lists that do not fit the cells.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/LifeManager.h"
#include "game/frontend/rewards/PopupReceiveItem.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using game::Currency;
using game::RewardData;

// Drives a receive-item popup wired by hand in SetUp: Open fills and shows it, Seconds runs its
// reveal, Press taps a button, and the checks read what reached the record. Press is itself
// checked, since a locked or hidden button must refuse the tap. The popup, the controller and the
// record live for a whole test, so a test that opens the popup again also checks that nothing of
// the previous showing is left. Counters carry over between showings too, unless the test resets
// them.
class PopupReceiveItemTest : public MetaTest {
 protected:
  static constexpr int CELLS = 3;

  void SetUp() override {
    MetaTest::SetUp();
    popup = MakePopup<game::PopupReceiveItem>("PopupReceiveItem");
    GameObject* root = popup->gameObject();
    popup->claimButton = MakeButton(root, "Claim");
    popup->doubleButton = MakeButton(root, "Double");
    popup->group = Child(root, "Cells")->AddComponent<engine::HorizontalLayoutGroup>();
    for (int i = 0; i < CELLS; ++i) {
      GameObject* cell = Child(root, "Cell" + std::to_string(i));
      auto* ui = cell->AddComponent<game::ReceiveItemUI>();
      ui->icon = MakeImage(cell, "Icon");
      ui->valueText = MakeText(cell, "Value");
      GameObject* anim = Child(cell, "Skin");
      ui->skinAnim = anim->AddComponent<engine::SkeletonGraphic>();
      // Cells are pushed in creation order, so item[i] shows reward i of the opened list; the text
      // checks below rely on that.
      popup->item.push_back(ui);
    }
    // Activated last, once the buttons, the layout group and the cells are assigned, so code that
    // runs on activation finds them in place.
    root->SetActive(true);
  }

  // The facade's three steps.
  void Open(std::vector<RewardData> rewards) {
    // A granted showing leaves the popup inactive, so a second Open in the same test has to
    // activate it again before Init.
    popup->gameObject()->SetActive(true);
    popup->Init(std::move(rewards));
    popup->Show(controller);
  }

  game::PopupReceiveItem* popup = nullptr;
};

TEST_F(PopupReceiveItemTest, EveryKindReachesItsOwnerByClaimOrDouble) {
  // Rows start from a counter of 0, so expected is the granted amount itself: 250 coins give 250
  // by claim and 500 by double.
  struct Case {
    RewardData reward;
    bool doubled;
    int expected;  // the counter afterwards (minutes of infinite life for InfinityLife)
  };
  // InfinityLife has a row for each button because doubling does not apply to it: both end at 30
  // minutes.
  const Case cases[] = {
      {{Currency::Life, 2}, false, 2},
      {{Currency::Life, 2}, true, 4},
      {{Currency::Coin, 250}, false, 250},
      {{Currency::Coin, 250}, true, 500},
      {{Currency::Gem, 3}, true, 6},
      {{Currency::Ad, 1}, false, 1},
      {{Currency::Heal, 1}, true, 2},
      {{Currency::Shield, 2}, false, 2},
      {{Currency::Bomb, 1}, false, 1},
      {{Currency::InfinityBullet, 1}, true, 2},
      {{Currency::Magnet, 1}, false, 1},
      {{Currency::GoldenTicket, 1}, true, 2},
      {{Currency::InfinityLife, 30}, false, 30},
      {{Currency::InfinityLife, 30}, true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.reward.currency)) + (c.doubled ? " doubled" : " claimed"));
    // Without the reset the rows would add up: the second coin row would end at 750 instead of
    // 500.
    data->SetCurrency(c.reward.currency, 0);
    // Takes back the minutes an earlier row left by adding them as a negative amount; otherwise
    // the second 30-minute row would end near 60.
    data->AddInfinityLife(-static_cast<int>(data->GetInfinityLifeRemainTime().TotalMinutes()));
    Open({c.reward});
    // Just past the three-second reveal, before which the claim button refuses a press.
    Seconds(3.1f);
    ASSERT_TRUE(Press(c.doubled ? popup->doubleButton.get() : popup->claimButton.get()));
    if (c.reward.currency == Currency::InfinityLife) {
      EXPECT_NEAR(data->GetInfinityLifeRemainTime().TotalMinutes(), c.expected, 0.01);
      // The reward of 30 goes into the remaining time, while the counter of this kind stands at 1
      // after either button.
      EXPECT_EQ(Count(Currency::InfinityLife), 1);
    } else {
      EXPECT_EQ(Count(c.reward.currency), c.expected);
    }
    // No ad is held here, so the double path has also granted and closed the popup by the time
    // Press returns.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
  }
}

// Both rewards are things owned or not owned, so doubling must lead to the same state as claiming.
// The second round starts with both already owned and so covers a repeated grant as well.
TEST_F(PopupReceiveItemTest, SkinAndAdBlockAreGrantedOnceByEitherButton) {
  for (bool doubled : {false, true}) {
    SCOPED_TRACE(doubled ? "doubled" : "claimed");
    Open({{Currency::Skin, 3}, {Currency::BlockAd, 1}});
    // For a skin the 3 is an id, not an amount. The cell swaps its icon for the animated skeleton,
    // which must use the very asset the skin table holds for that id.
    EXPECT_TRUE(popup->item[0]->skinAnim->gameObject()->activeSelf());
    EXPECT_FALSE(popup->item[0]->icon->gameObject()->activeSelf());
    EXPECT_EQ(popup->item[0]->skinAnim->skeletonData,
              data->SkinData()->GetSkinInfoByID(3)->skeletonDataAsset);
    Seconds(3.1f);
    ASSERT_TRUE(Press(doubled ? popup->doubleButton.get() : popup->claimButton.get()));
    EXPECT_TRUE(data->IsSkinUnlock(3));
    EXPECT_TRUE(data->GetBlockAd());
  }
}

TEST_F(PopupReceiveItemTest, ClaimRevealsAtThreeSecondsAndGrantsOnce) {
  // Only the gain of one life is checked, so the test does not depend on how many lives a new
  // record holds; coins are expected to start at 0.
  const int lives = Count(Currency::Life);
  Open({{Currency::Coin, 100}, {Currency::Life, 1}});
  // The reveal starts with the cells at zero spacing and the claim button at zero scale, and ends
  // with spacing 75 and full scale.
  EXPECT_EQ(popup->group->spacing, 0.0f);
  EXPECT_EQ(popup->claimButton->transform()->localScale().x, 0.0f);
  // 2.9 s and then 0.12 s bracket the reveal: the press is refused just before three seconds and
  // accepted at 3.02 s.
  Seconds(2.9f);
  EXPECT_FALSE(Press(popup->claimButton.get()));
  Seconds(0.12f);
  EXPECT_NEAR(popup->group->spacing, 75.0f, 0.01f);
  EXPECT_FLOAT_EQ(popup->claimButton->transform()->localScale().x, 1.0f);
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_FALSE(Press(popup->claimButton.get()));
  EXPECT_FALSE(Press(popup->doubleButton.get()));
  popup->OnClaimButtonClick();  // even a call past the locked button grants nothing more
  EXPECT_EQ(Count(Currency::Coin), 100);
  EXPECT_EQ(Count(Currency::Life), lives + 1);
  EXPECT_EQ(controller->stackCount(), 0);
}

TEST_F(PopupReceiveItemTest, DoubleLocksBothButtonsUntilTheAdEnds) {
  GameObject* below = GameObject::Create("Below");
  // Inactive while the component is added and its displayType set, so activation sees the final
  // value. Shown first, this popup lies under the receive popup and must survive its closing.
  below->SetActive(false);
  auto* other = below->AddComponent<game::BasePopup>();
  other->displayType = game::PopupDisplayType::None;
  below->SetActive(true);
  other->Show(controller);
  Open({{Currency::Gem, 5}});
  Seconds(3.1f);

  // Holding the ad keeps it pending after the press, so the lock can be checked between the tap
  // and the ad's end.
  HoldNextAd();
  ASSERT_TRUE(Press(popup->doubleButton.get()));
  EXPECT_FALSE(Press(popup->doubleButton.get()));
  EXPECT_FALSE(Press(popup->claimButton.get()));
  EndAd(false);  // declined: nothing granted, both buttons usable again
  EXPECT_EQ(Count(Currency::Gem), 0);
  EXPECT_TRUE(popup->claimButton->IsInteractable());

  HoldNextAd();
  ASSERT_TRUE(Press(popup->doubleButton.get()));
  EndAd(true);
  // The declined ad gave nothing and the finished one 5 x 2 = 10.
  EXPECT_EQ(Count(Currency::Gem), 10);
  EXPECT_FALSE(Press(popup->doubleButton.get()));
  EXPECT_EQ(controller->stackCount(), 1);  // the popup below is still open
  EXPECT_TRUE(below->activeSelf());
}

TEST_F(PopupReceiveItemTest, ANewShowingHidesTheClaimButtonAgainAfterADoubledOne) {
  Open({{Currency::Coin, 10}});
  Seconds(3.1f);
  ASSERT_TRUE(Press(popup->doubleButton.get()));
  // Reopened with no wait, so the scale of 0 must come from the new showing and not from time
  // passing. The double button needs no reveal and can be pressed at once.
  Open({{Currency::Coin, 10}});
  EXPECT_EQ(popup->claimButton->transform()->localScale().x, 0.0f);
  EXPECT_FALSE(Press(popup->claimButton.get()));
  EXPECT_TRUE(Press(popup->doubleButton.get()));
  // Each doubled showing of 10 coins adds 20, so 40 means the second showing could grant again.
  EXPECT_EQ(Count(Currency::Coin), 40);
}

TEST_F(PopupReceiveItemTest, CellTextsAndListsThatDoNotFit) {
  // From 60 minutes on the text gives whole hours and drops the rest: 150 becomes 2h, 59 stays 59m
  // and 60 is the first 1h.
  Open({{Currency::InfinityLife, 150}, {Currency::InfinityLife, 59}, {Currency::Coin, 250}});
  EXPECT_EQ(popup->item[0]->valueText->text, "2h");
  EXPECT_EQ(popup->item[1]->valueText->text, "59m");
  EXPECT_EQ(popup->item[2]->valueText->text, "x250");
  EXPECT_EQ(game::ReceiveItemUI::InfinityLifeText(60), "1h");

  // An empty list still runs the reveal and can be claimed; otherwise the player could not leave
  // the popup this way.
  Open({});
  for (const auto& cell : popup->item) EXPECT_FALSE(cell->gameObject()->activeSelf());
  Seconds(3.1f);
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // Longer than the cells: the cells show the first ones, every reward is granted.
  Open({{Currency::Coin, 1}, {Currency::Coin, 2}, {Currency::Coin, 3}, {Currency::Gem, 4}});
  Seconds(3.1f);
  ASSERT_TRUE(Press(popup->claimButton.get()));
  // 1 + 2 + 3 = 6 coins; the gems are the fourth reward and have no cell, so their grant cannot
  // depend on one.
  EXPECT_EQ(Count(Currency::Coin), 6);
  EXPECT_EQ(Count(Currency::Gem), 4);

  // A skin id the table does not know shows nothing and still unlocks nothing that exists.
  Open({{Currency::Skin, 99}});
  EXPECT_FALSE(popup->item[0]->skinAnim->gameObject()->activeSelf());
  EXPECT_FALSE(popup->item[0]->icon->gameObject()->activeSelf());
}

TEST_F(PopupReceiveItemTest, InTheMenuGrantsCountOnTheCountersAndKindsWithoutOneStillReachTheRecord) {
  GameObject* menu = GameObject::Create("Menu");
  // The managers are added and their texts assigned while the menu is inactive, so they start with
  // complete references.
  menu->SetActive(false);
  auto* counters = menu->AddComponent<game::CurrencyManager>();
  game::CurrencyUi coins;
  coins.currency = Currency::Coin;
  coins.currencyText = MakeText(menu, "Coins");
  counters->currenciesList.push_back(coins);
  auto* lives = menu->AddComponent<game::LifeManager>();
  lives->lifeText = MakeText(menu, "Lives");
  menu->SetActive(true);
  Step();
  const int startLives = Count(Currency::Life);

  // One reward for each route: coins have a currency counter, lives have the life manager, and
  // drones have nothing on screen.
  Open({{Currency::Coin, 300}, {Currency::Drone, 2}, {Currency::Life, 1}});
  Seconds(3.1f);
  ASSERT_TRUE(Press(popup->claimButton.get()));
  // Gives the on-screen texts time to arrive at the final numbers before they are read.
  Seconds(1.5f);
  EXPECT_EQ(counters->Find(Currency::Coin)->currencyText->text, "300");
  EXPECT_EQ(Count(Currency::Coin), 300);
  EXPECT_EQ(Count(Currency::Drone), 2);  // no counter on screen
  EXPECT_EQ(lives->lifeText->text, std::to_string(startLives + 1));
  EXPECT_EQ(Count(Currency::Life), startLives + 1);
}

}  // namespace
}  // namespace meta_tests
