// The skins screen: previews, selecting, and unlocking by coins and gems (through the confirmation)
// and by watched ads counted in the shared Ad counter.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/frontend/skins/PopupCharacterProfile.h"
#include "game/frontend/skins/PopupUnlockSkin.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using game::Currency;
using game::PurchaseType;

// Authored skins: 0 Pip free, 1 Nova 1500 coins, 2 Juno 5 ads, 3 Rook 30 gems, 4 Blaze 4000 coins.
constexpr int NOVA = 1;
constexpr int JUNO = 2;
constexpr int ROOK = 3;
constexpr int BLAZE = 4;

// Each test gets one skins popup wired by hand to fresh buttons, texts and images. A test opens it
// with Open(), picks a card with View() and presses the button that belongs to the skin's price.
// Results are read from the popup, from the player data, and from the base fixture's records such
// as notEnough, unlockAsked and menuSkinUpdates.
class SkinsTest : public MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    popup = MakePopup<game::PopupCharacterProfile>("PopupCharacterProfile");
    GameObject* root = popup->gameObject();
    popup->backButton = MakeButton(root, "Back");
    popup->selectButton = MakeButton(root, "Select");
    popup->unlockByCoinButton = MakeButton(root, "UnlockCoin");
    popup->unlockByGemButton = MakeButton(root, "UnlockGem");
    popup->unlockByAdButton = MakeButton(root, "UnlockAd");
    popup->profileContainer = Child(root, "Cards")->transform();
    popup->character = Child(root, "Preview")->AddComponent<engine::SkeletonGraphic>();
    popup->weapon = MakeImage(root, "Weapon");
    popup->characterNameText = MakeText(root, "Name");
    popup->descriptionText = MakeText(root, "Description");
    popup->coinValueText = MakeText(root, "CoinPrice");
    popup->gemValueText = MakeText(root, "GemPrice");
    popup->adValueText = MakeText(root, "AdPrice");
    popup->selectedObj = Child(root, "Selected");
    popup->lockObj = Child(root, "Lock");
    // The template is switched off before its Profile is added, so it can be wired before its
    // creation step runs. It does not count as a card itself: listProfile is later expected to
    // match the skin table one to one.
    GameObject* card = Child(root, "CardTemplate");
    card->SetActive(false);
    auto* profile = card->AddComponent<game::Profile>();
    profile->button = MakeButton(card, "Button");
    profile->lockObj = Child(card, "Lock");
    profile->bg = MakeImage(card, "Bg");
    profile->characterNameText = MakeText(card, "Name");
    profile->character = Child(card, "Figure")->AddComponent<engine::SkeletonGraphic>();
    popup->profileTemplate = profile;
    // Activation comes last, once every field above is set.
    root->SetActive(true);
  }

  // Safe to call again after Close(): the object is activated first, then Init() runs before
  // Show(), in the same order as the first time.
  void Open() {
    popup->gameObject()->SetActive(true);
    popup->Init();
    popup->Show(controller);
  }

  // Searches by skin id, not by list position, and gives null when no card has that id. View()
  // uses the result unchecked, so it needs an opened popup and an id from the table.
  game::Profile* Card(int id) {
    for (const auto& card : popup->listProfile) {
      if (card->info.id == id) return card.get();
    }
    return nullptr;
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void View(int id) { ASSERT_TRUE(Press(Card(id)->button.get())); }
  // The lookup hands out a const row, so the cast is what lets a test change the price in the
  // table itself. Callers do this before Open(), so the popup sees the new price from the start.
  void PriceInAds(int id, int ads) {
    auto* skin = const_cast<game::SkinInfo*>(data->SkinData()->GetSkinInfoByID(id));
    skin->priceType = PurchaseType::Ad;
    skin->value = ads;
  }
  // Looks at the button's own active flag only, whatever the state of its parents.
  bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }

  game::PopupCharacterProfile* popup = nullptr;
};

TEST_F(SkinsTest, CardsPreviewAndSelect) {
  Open();
  ASSERT_EQ(popup->listProfile.size(), data->SkinData()->skinList.size());
  ASSERT_NE(popup->viewed(), nullptr);
  EXPECT_EQ(popup->viewed()->id, 0);  // the selected skin previews first
  EXPECT_TRUE(popup->selectedObj->activeSelf());
  EXPECT_FALSE(Shown(popup->selectButton));
  EXPECT_TRUE(Card(NOVA)->lockObj->activeSelf());
  EXPECT_FALSE(Card(0)->lockObj->activeSelf());

  // Nova is locked and priced in coins, so of the buttons checked only the coin one may show.
  View(NOVA);
  EXPECT_EQ(popup->characterNameText->text, "Nova");
  EXPECT_EQ(popup->character->skeletonData, data->SkinData()->GetSkinInfoByID(NOVA)->skeletonDataAsset);
  EXPECT_EQ(popup->coinValueText->text, "1500");
  EXPECT_TRUE(popup->lockObj->activeSelf());
  EXPECT_TRUE(Shown(popup->unlockByCoinButton));
  EXPECT_FALSE(Shown(popup->unlockByGemButton));
  EXPECT_FALSE(Shown(popup->selectButton));

  // This unlock goes straight to the data, past the popup, so the card is viewed again to bring up
  // the select button.
  data->UnlockSkin(NOVA);
  View(NOVA);
  ASSERT_TRUE(Shown(popup->selectButton));
  // Taken just before the press, so updates caused by earlier steps cannot satisfy the check
  // below.
  const int updatesBefore = menuSkinUpdates;
  ASSERT_TRUE(Press(popup->selectButton.get()));
  EXPECT_TRUE(data->IsSkinSelected(NOVA));
  EXPECT_FALSE(Shown(popup->selectButton));
  EXPECT_TRUE(popup->selectedObj->activeSelf());
  EXPECT_GT(menuSkinUpdates, updatesBefore);

  // A second opening keeps the last viewed skin, not necessarily the selected one.
  View(ROOK);
  // Nova is selected while Rook is merely viewed, so the two ids differ and the check after
  // reopening can tell which one was kept.
  popup->Close();
  Open();
  EXPECT_EQ(popup->viewed()->id, ROOK);
}

TEST_F(SkinsTest, CoinsAndGemsUnlockThroughTheConfirmationOnceThePaymentIsAccepted) {
  // Pressing a price button on the skins popup only asks for a confirmation, which shows up in
  // unlockAsked. The test then opens this second popup itself and hands it unlockComplete, the
  // link back to the skins popup.
  auto* confirm = MakePopup<game::PopupUnlockSkin>("PopupUnlockSkin");
  confirm->unlockButton = MakeButton(confirm->gameObject(), "Unlock");
  confirm->closeButton = MakeButton(confirm->gameObject(), "Close");
  confirm->characterNameText = MakeText(confirm->gameObject(), "Name");
  confirm->gameObject()->SetActive(true);
  Open();

  View(ROOK);
  // One gem short of Rook's 30: the shortage is reported and no confirmation is asked for.
  data->SetCurrency(Currency::Gem, 29);
  ASSERT_TRUE(Press(popup->unlockByGemButton.get()));
  EXPECT_EQ(notEnough, std::vector<Currency>{Currency::Gem});
  EXPECT_TRUE(unlockAsked.empty());

  // Exactly the price is enough, and paying it leaves 0 gems.
  data->SetCurrency(Currency::Gem, 30);
  ASSERT_TRUE(Press(popup->unlockByGemButton.get()));
  ASSERT_EQ(unlockAsked, std::vector<int>{ROOK});
  confirm->gameObject()->SetActive(true);
  confirm->Init(*data->SkinData()->GetSkinInfoByID(ROOK), unlockComplete);
  confirm->Show(controller);
  EXPECT_EQ(confirm->characterNameText->text, "Rook");
  ASSERT_TRUE(Press(confirm->unlockButton.get()));
  EXPECT_EQ(Count(Currency::Gem), 0);
  EXPECT_TRUE(data->IsSkinUnlock(ROOK));
  // The skins popup behind the confirmation has to refresh by itself, since the card is not viewed
  // again.
  EXPECT_TRUE(Shown(popup->selectButton));
  EXPECT_FALSE(Card(ROOK)->lockObj->activeSelf());

  // The balance fell between the check and the confirmation: the payment is refused, nothing unlocks.
  View(NOVA);
  data->SetCurrency(Currency::Coin, 1500);
  ASSERT_TRUE(Press(popup->unlockByCoinButton.get()));
  confirm->gameObject()->SetActive(true);
  confirm->Init(*data->SkinData()->GetSkinInfoByID(NOVA), unlockComplete);
  confirm->Show(controller);
  data->SetCurrency(Currency::Coin, 100);
  // The button itself still works; it is the payment that fails. With 100 coins against 1500,
  // nothing is taken and Nova stays locked.
  ASSERT_TRUE(Press(confirm->unlockButton.get()));
  EXPECT_FALSE(data->IsSkinUnlock(NOVA));
  EXPECT_EQ(Count(Currency::Coin), 100);
}

TEST_F(SkinsTest, WatchedAdsUnlockAtTheCount) {
  struct Case {
    int skin;
    int price;
    int counter;
    int adsToWatch;  // earned ads before the skin unlocks (0: one press spends the count)
    int counterAfter;
  };
  // Juno starts at 1 of 3, so two watched ads bring the counter to 3, and the unlock leaves it
  // there. Rook already has 5 of 3, so one press spends 3 and leaves 2. Blaze has 6 of 5 and keeps
  // 1.
  const Case cases[] = {{JUNO, 3, 1, 2, 3}, {ROOK, 3, 5, 0, 2}, {BLAZE, 5, 6, 0, 1}};
  for (const Case& c : cases) PriceInAds(c.skin, c.price);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " ads with " << c.counter);
    // Set before View(), so the label shows this case's counter, such as "1/3" for Juno.
    data->SetCurrency(Currency::Ad, c.counter);
    View(c.skin);
    EXPECT_EQ(popup->adValueText->text, std::to_string(c.counter) + "/" + std::to_string(c.price));
    // At least one press is made even when no ad is needed. Checking the lock before each press
    // proves that the skin does not open early.
    for (int i = 0; i < std::max(c.adsToWatch, 1); ++i) {
      EXPECT_FALSE(data->IsSkinUnlock(c.skin));
      ASSERT_TRUE(Press(popup->unlockByAdButton.get()));
    }
    EXPECT_TRUE(data->IsSkinUnlock(c.skin));
    EXPECT_EQ(Count(Currency::Ad), c.counterAfter);
    EXPECT_FALSE(Shown(popup->unlockByAdButton));
  }
}

TEST_F(SkinsTest, ADeclinedAdAddsNothing) {
  PriceInAds(JUNO, 3);
  Open();
  View(JUNO);
  DeclineAds();
  ASSERT_TRUE(Press(popup->unlockByAdButton.get()));
  Settle();
  EXPECT_EQ(Count(Currency::Ad), 0);
  // The button must be usable again after a refused ad, or the player could not try once more.
  EXPECT_TRUE(popup->unlockByAdButton->IsInteractable());
  EXPECT_FALSE(data->IsSkinUnlock(JUNO));
}

TEST_F(SkinsTest, ASelectedSkinMissingFromTheTablePreviewsTheFirst) {
  // The skin table has no id 42. The popup must then fall back to the first skin, id 0, and must
  // not add a card for the unknown id.
  data->UnlockSkin(42);
  data->SelectSkin(42);
  Open();
  ASSERT_NE(popup->viewed(), nullptr);
  EXPECT_EQ(popup->viewed()->id, 0);
  EXPECT_EQ(popup->listProfile.size(), data->SkinData()->skinList.size());
}

}  // namespace
}  // namespace meta_tests
