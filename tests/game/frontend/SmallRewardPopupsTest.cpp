// The small reward popups: mini reward, gift box, piggy bank, golden ticket and rating.

#include <gtest/gtest.h>

#include "engine/platform/DevLinkOpener.h"
#include "game/frontend/rewards/PopupMiniReward.h"
#include "game/frontend/rewards/PopupOpenGiftBox.h"
#include "game/frontend/rewards/PopupPiggyBank.h"
#include "game/frontend/rewards/PopupPurchaseGoldenTicket.h"
#include "game/frontend/rewards/PopupRate.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using game::Currency;

// Each test builds and wires its own popup, runs Init() where the popup has one, and then calls
// Open(). Rewards are checked as currency counts in the player data, not just as texts on the
// screen.
class SmallRewardPopupsTest : public MetaTest {
 protected:
  // Init() is left to the tests because its arguments differ: a gem count, a reward, or none at
  // all.
  template <class P>
  void Open(P* popup) {
    popup->gameObject()->SetActive(true);
    popup->Show(controller);
  }
};

TEST_F(SmallRewardPopupsTest, AMiniRewardGrantsItsGemsOnceAndCloses) {
  auto* popup = MakePopup<game::PopupMiniReward>("PopupMiniReward");
  popup->claimButton = MakeButton(popup->gameObject(), "Claim");
  popup->valueText = MakeText(popup->gameObject(), "Value");
  popup->gameObject()->SetActive(true);
  popup->Init(50);
  Open(popup);
  EXPECT_EQ(popup->valueText->text, "x50");
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // Press() would refuse the button of a closed popup, so the handler is called directly. Only
  // this way does the test show that a second claim adds nothing to the 50 gems.
  popup->OnClaimButtonClick();
  EXPECT_EQ(Count(Currency::Gem), 50);
}

TEST_F(SmallRewardPopupsTest, AGiftBoxOpensThenGrantsItsRewardOnce) {
  auto* popup = MakePopup<game::PopupOpenGiftBox>("PopupOpenGiftBox");
  GameObject* root = popup->gameObject();
  popup->claimButton = MakeButton(root, "Claim");
  popup->bg = Child(root, "Bg");
  popup->rewardObj = Child(root, "Reward");
  // The picture and the value hang under the reward object, so they move together with it.
  popup->gift = MakeImage(popup->rewardObj.get(), "Gift");
  popup->valueText = MakeText(popup->rewardObj.get(), "Value");
  root->SetActive(true);
  popup->Init({Currency::Coin, 120});
  Open(popup);
  // State before the opening animation: background hidden, reward at its low start position, and a
  // claim button that does not react yet.
  EXPECT_FALSE(popup->bg->activeSelf());
  EXPECT_EQ(popup->rewardObj->transform()->localPosition().y, -270.0f);
  EXPECT_FALSE(Press(popup->claimButton.get()));
  // Long enough for the opening to finish and the claim button to become usable.
  Seconds(1.7f);
  EXPECT_TRUE(popup->bg->activeSelf());
  EXPECT_EQ(popup->valueText->text, "x120");
  ASSERT_TRUE(Press(popup->claimButton.get()));
  // A second claim made past the button; the count must stay at 120.
  popup->Claim();
  EXPECT_EQ(Count(Currency::Coin), 120);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(SmallRewardPopupsTest, APiggyBankPaysOutAboveItsMilestone) {
  auto* popup = MakePopup<game::PopupPiggyBank>("PopupPiggyBank");
  GameObject* root = popup->gameObject();
  popup->claimButton = MakeButton(root, "Claim");
  popup->progressBar = MakeImage(root, "Progress");
  popup->collectText = MakeText(root, "Collect");
  popup->piggyBankCoinText = MakeText(root, "Coins");
  popup->adObj = Child(root, "AdMark");
  root->SetActive(true);  // the authored bank: milestone 500 of 2000, a free shop row

  // Exactly at the milestone is not enough, so the claim button stays hidden. The bar shows 500 /
  // 2000 = 0.25.
  data->UpdatePiggyBankCoin(500);
  popup->Init();
  Open(popup);
  EXPECT_FALSE(popup->claimButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->progressBar->fillAmount(), 0.25f);
  EXPECT_EQ(popup->collectText->text, "Collect 500 Coins to buy  the contents of the safe at a great!");
  EXPECT_FALSE(popup->adObj->activeSelf());

  // The amount is added to the bank: 500 + 1 = 501, the first value above the milestone. Init()
  // runs again to make the popup read it, and the claim then pays all 501 coins and empties the
  // bank.
  data->UpdatePiggyBankCoin(1);
  popup->Init();
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_EQ(Count(Currency::Coin), 501);
  EXPECT_EQ(data->GetPiggyBankCoin(), 0);
  EXPECT_FALSE(popup->claimButton->gameObject()->activeSelf());
  EXPECT_EQ(popup->piggyBankCoinText->text, "0");

  // The fill divides as real numbers and an empty-sized bank shows empty.
  EXPECT_NEAR(game::PopupPiggyBank::Fill(1, 3), 1.0f / 3.0f, 1e-6f);
  EXPECT_EQ(game::PopupPiggyBank::Fill(700, 0), 0.0f);
  // This is the popup's own data, the bank's settings, not the player data of the fixture. With a
  // total of 0, even 900 saved coins must give a fill of 0 through Init() as well.
  popup->data->total = 0;
  data->UpdatePiggyBankCoin(900);
  popup->Init();
  EXPECT_EQ(popup->progressBar->fillAmount(), 0.0f);
}

TEST_F(SmallRewardPopupsTest, AGoldenTicketCountsEarnedAdsThenSpendsThem) {
  // Changes the price in the shop row itself, before Init(), so the popup counts towards 3 ads.
  auto* row = const_cast<game::ShopItemData*>(data->shopData->GetItemById(game::ShopId::GoldenTicket));
  row->purchaseInfo.value = 3;
  auto* popup = MakePopup<game::PopupPurchaseGoldenTicket>("PopupPurchaseGoldenTicket");
  popup->purchaseButton = MakeButton(popup->gameObject(), "Purchase");
  popup->priceText = MakeText(popup->gameObject(), "Price");
  popup->adObj = Child(popup->gameObject(), "AdMark");
  popup->gameObject()->SetActive(true);
  data->SetCurrency(Currency::Ad, 2);
  popup->Init();
  Open(popup);
  EXPECT_TRUE(popup->adObj->activeSelf());
  EXPECT_EQ(popup->priceText->text, "2/3");

  // A declined ad must leave the counter at 2.
  DeclineAds();
  ASSERT_TRUE(Press(popup->purchaseButton.get()));
  Settle();
  EXPECT_EQ(popup->priceText->text, "2/3");
  CompleteAds();
  // The completed ad only raises the counter to 3/3; the ticket is not bought yet. It takes one
  // more press to spend the 3 ads and receive the row's rewards.
  ASSERT_TRUE(Press(popup->purchaseButton.get()));
  EXPECT_EQ(popup->priceText->text, "3/3");
  const int gems = Count(Currency::Gem);
  ASSERT_TRUE(Press(popup->purchaseButton.get()));
  EXPECT_EQ(Count(Currency::Ad), 0);
  EXPECT_EQ(popup->priceText->text, "0/3");
  EXPECT_EQ(Count(Currency::Gem), gems + 30);  // the ticket row's rewards
}

TEST_F(SmallRewardPopupsTest, TheRateButtonOpensTheStorePage) {
  // The platform takes ownership of the opener, and links merely points at it to read which
  // addresses were requested. It must be installed before the button is pressed.
  auto* links = &engine::Platform::Install(std::make_unique<engine::DevLinkOpener>());
  auto* popup = MakePopup<game::PopupRate>("PopupRate");
  popup->rateButton = MakeButton(popup->gameObject(), "Rate");
  popup->closeButton = MakeButton(popup->gameObject(), "Close");
  popup->gameObject()->SetActive(true);
  Open(popup);
  ASSERT_TRUE(Press(popup->rateButton.get()));
  ASSERT_EQ(links->opened().size(), 1u);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix and leaves the rest of the address open.
  EXPECT_EQ(links->opened()[0].rfind("market://details?id=", 0), 0u);
  ASSERT_TRUE(Press(popup->closeButton.get()));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace meta_tests
