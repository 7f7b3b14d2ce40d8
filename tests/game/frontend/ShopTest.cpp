// The shop and its offers: each way an entry is paid, the once-a-day watched-ad entries, one-time
// entries across a restart, the offers' countdowns, and which tab an opening focuses.

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/shop/PopupShop.h"
#include "game/frontend/shop/PopupSpecialOffer.h"
#include "game/frontend/shop/ShopItem.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::Currency;
using game::ShopId;

// Builds a shop of five tabs with two entries each, opens it for a currency, presses buy buttons
// and compares the record before and after. A purchase passes from the entry's button through a
// payment in coins, gems, an ad or nothing to the grant and the taken mark, and the tests stop it
// at different points. A restart is played by NewWorld and StartManager; after that data,
// controller and the popups must be fetched or built again, because the old pointers belong to the
// old world. OfferTest puts the same kind of entry into popups that show a single offer with a
// countdown.
class ShopTest : public MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    BuildShop();
  }

  // An entry with the usual parts; an offer also gets its time-left text.
  game::ShopItem* MakeEntry(GameObject* parent, ShopId id, bool offer = false) {
    GameObject* go = Child(parent, engine::EnumName(id));
    // The entry is wired while inactive and then gets its earlier state back, so its activation
    // code finds the texts, the button and the price marks.
    const bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* entry = go->AddComponent<game::ShopItem>();
    entry->itemId = id;
    entry->itemName = MakeText(go, "Name");
    entry->buyButton = MakeButton(go, "Buy");
    entry->itemPrice = MakeText(entry->buyButton->gameObject(), "Price");
    entry->coinPrice = Child(go, "CoinMark");
    entry->gemPrice = Child(go, "GemMark");
    entry->adPrice = Child(go, "AdMark");
    // Shop entries leave timeLeft empty, so the entry's code has to treat this text as optional.
    if (offer) entry->timeLeft = MakeText(go, "TimeLeft");
    go->SetActive(wasActive);
    return entry;
  }

  game::ShopTabContainer* MakeTab(GameObject* parent, const std::string& name, std::vector<ShopId> ids,
                                  engine::ToggleGroup* group) {
    // The name is more than a label: the focus test compares tab->name() with the expected tab.
    GameObject* go = Child(parent, name);
    go->SetActive(false);
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->group = group;
    auto* tab = go->AddComponent<game::ShopTabContainer>();
    // The entries hang under a separate container next to the tab's object, not under it. It
    // starts inactive, so the entries do not become active in the scene before their tab is
    // focused.
    tab->container = Child(parent, name + "Entries");
    tab->container->SetActive(false);
    // The order of ids is the index that Entry takes, so reordering a list in BuildShop changes
    // which entry a test presses.
    for (ShopId id : ids) tab->listItem.push_back(MakeEntry(tab->container.get(), id));
    go->SetActive(true);
    return tab;
  }

  void BuildShop() {
    shop = MakePopup<game::PopupShop>("PopupShop");
    GameObject* root = shop->gameObject();
    shop->closeButton = MakeButton(root, "Close");
    // All five tabs share one group, so switching one toggle on switches the previous one off.
    auto* group = Child(root, "Tabs")->AddComponent<engine::ToggleGroup>();
    shop->boostShopTab = MakeTab(root, "Boost", {ShopId::Heal, ShopId::BitOfLives}, group);
    shop->coinShopTab = MakeTab(root, "Coin", {ShopId::PurseOfCoins, ShopId::PouchOfCoins}, group);
    shop->gemShopTab = MakeTab(root, "Gem", {ShopId::HandfulOfGem, ShopId::BitOfGem}, group);
    shop->packShopTab = MakeTab(root, "Pack", {ShopId::RookiePack, ShopId::DailyDeal}, group);
    shop->specialShopTab = MakeTab(root, "Special", {ShopId::BlockAd, ShopId::PiggyBank}, group);
    root->SetActive(true);
  }

  void OpenShop(Currency type) {
    // Order matters: a bought offer or a closed shop may be inactive, so the object is activated
    // first, then Init chooses the tab and Show hands it to the controller.
    shop->gameObject()->SetActive(true);
    shop->Init(type);
    shop->Show(controller);
    // Lets the opening take effect before a caller reads or presses an entry.
    Seconds(0.2f);
  }

  game::ShopItem* Entry(game::ShopTabContainer* tab, int i) { return tab->listItem[i].get(); }

  game::PopupShop* shop = nullptr;
};

TEST_F(ShopTest, EachPriceKindGrantsOnlyWhenPaid) {
  OpenShop(Currency::Life);
  game::ShopItem* lives = Entry(shop->boostShopTab.get(), 1);  // 300 coins for 1 life
  const int startLives = Count(Currency::Life);

  // Refused: too few coins opens the not-enough popup, nothing changes, the shop can still close.
  data->SetCurrency(Currency::Coin, 299);
  // The press itself is accepted, since an entry the player cannot afford stays pressable; it is
  // the payment behind it that fails.
  ASSERT_TRUE(Press(lives->buyButton.get()));
  EXPECT_EQ(notEnough, std::vector<Currency>{Currency::Coin});
  EXPECT_EQ(Count(Currency::Coin), 299);
  EXPECT_EQ(Count(Currency::Life), startLives);
  EXPECT_FALSE(data->IsItemBought(ShopId::BitOfLives));
  EXPECT_TRUE(shop->closeButton->IsInteractable());

  // Paid with exactly the balance: 0 coins left, the life granted, the entry marked taken.
  data->SetCurrency(Currency::Coin, 300);
  ASSERT_TRUE(Press(lives->buyButton.get()));
  EXPECT_EQ(Count(Currency::Coin), 0);
  EXPECT_EQ(Count(Currency::Life), startLives + 1);
  EXPECT_TRUE(data->IsItemBought(ShopId::BitOfLives));

  // Gems: 10 gems for 1200 coins.
  OpenShop(Currency::Coin);
  game::ShopItem* pouch = Entry(shop->coinShopTab.get(), 1);
  // One gem short of the price of 10 first, then 12, which must leave 2.
  data->SetCurrency(Currency::Gem, 9);
  ASSERT_TRUE(Press(pouch->buyButton.get()));
  EXPECT_EQ(notEnough.back(), Currency::Gem);
  // The coins are still at 0 from the purchase of the life, so the 1200 checked below come from
  // this entry alone.
  EXPECT_EQ(Count(Currency::Coin), 0);
  data->SetCurrency(Currency::Gem, 12);
  ASSERT_TRUE(Press(pouch->buyButton.get()));
  EXPECT_EQ(Count(Currency::Gem), 2);
  EXPECT_EQ(Count(Currency::Coin), 1200);

  // Free: the piggy-bank row grants nothing but is marked taken.
  OpenShop(Currency::Star);
  // Opening for Star leads to the special tab, where the piggy bank is the second entry.
  ASSERT_TRUE(Press(Entry(shop->specialShopTab.get(), 1)->buyButton.get()));
  EXPECT_TRUE(data->IsItemBought(ShopId::PiggyBank));
}

TEST_F(ShopTest, AWatchedAdEntryGrantsOncePerDayAndAFailedAdFreesTheShop) {
  // Thirty seconds before midnight, so the wait until the next claim is short and the change of
  // day can be crossed.
  engine::Clock::SetNow(DateTime::FromYmdHms(2026, 12, 18, 23, 59, 30));
  OpenShop(Currency::Coin);
  game::ShopItem* purse = Entry(shop->coinShopTab.get(), 0);  // one ad for 150 coins
  EXPECT_EQ(purse->itemPrice->text, "Claim");
  EXPECT_TRUE(purse->adPrice->activeSelf());

  // A declined ad must not use up the day's claim: nothing is granted and the same entry can be
  // pressed again right away.
  DeclineAds();
  ASSERT_TRUE(Press(purse->buyButton.get()));
  Settle();
  EXPECT_EQ(Count(Currency::Coin), 0);
  EXPECT_TRUE(shop->closeButton->IsInteractable());
  EXPECT_TRUE(purse->buyButton->IsInteractable());

  HoldNextAd();
  ASSERT_TRUE(Press(purse->buyButton.get()));
  // While the ad is running the shop can be neither closed nor bought from a second time.
  EXPECT_FALSE(shop->closeButton->IsInteractable());
  EXPECT_FALSE(Press(purse->buyButton.get()));
  EndAd(true);
  EXPECT_EQ(Count(Currency::Coin), 150);
  EXPECT_TRUE(shop->closeButton->IsInteractable());
  // The price text turns into the time left until midnight: 24:00:00 - 23:59:30 = 00:00:30.
  EXPECT_EQ(purse->itemPrice->text, "00:00:30");
  EXPECT_FALSE(purse->buyButton->IsInteractable());
  EXPECT_FALSE(purse->adPrice->activeSelf());

  engine::Clock::SetNow(DateTime::FromYmdHms(2026, 12, 19, 0, 0, 1));
  // The shop stays open over midnight, so the entry has to notice the new day by itself while time
  // runs.
  Seconds(1.1f);
  EXPECT_EQ(purse->itemPrice->text, "Claim");
  EXPECT_TRUE(purse->buyButton->IsInteractable());

  engine::Clock::SetNow(DateTime::FromYmdHms(2026, 12, 19, 0, 0, 10));
  ASSERT_TRUE(Press(purse->buyButton.get()));
  // Set to ten seconds past midnight, the clock gives 24:00:00 - 00:00:10 = 23:59:50. The second
  // claim brings the coins to 2 x 150 = 300.
  EXPECT_EQ(purse->itemPrice->text, "23:59:50");
  EXPECT_EQ(Count(Currency::Coin), 300);
}

TEST_F(ShopTest, TheAdBlockIsTakenOnceAlsoAfterARestart) {
  data->SetCurrency(Currency::Gem, 120);
  OpenShop(Currency::Star);
  game::ShopItem* noAds = Entry(shop->specialShopTab.get(), 0);
  ASSERT_TRUE(Press(noAds->buyButton.get()));
  EXPECT_TRUE(data->GetBlockAd());
  EXPECT_EQ(noAds->itemPrice->text, "Purchased");
  EXPECT_FALSE(noAds->buyButton->IsInteractable());
  // 120 - 50 = 70; the same balance is checked after each further attempt, so a second charge
  // would show.
  EXPECT_EQ(Count(Currency::Gem), 70);
  noAds->OnBuyClick();  // even a call past the locked button takes nothing
  EXPECT_EQ(Count(Currency::Gem), 70);

  // What remains after this is the saved record. Everything that pointed into the old world is set
  // again below, noAds included.
  NewWorld();
  data = StartManager();
  GameObject* popups = GameObject::Create("Popups");
  controller = popups->AddComponent<game::PopupController>();
  BuildShop();
  OpenShop(Currency::Star);
  noAds = Entry(shop->specialShopTab.get(), 0);
  EXPECT_EQ(noAds->itemPrice->text, "Purchased");
  EXPECT_FALSE(Press(noAds->buyButton.get()));
  EXPECT_EQ(Count(Currency::Gem), 70);
}

TEST_F(ShopTest, OpeningFocusesTheTabOfTheAskedKind) {
  struct Case {
    Currency type;
    const char* tab;
  };
  // Booster and Life share a tab, and Heal stands for the kinds without a tab of their own: it
  // opens the special tab even though the Heal entry is in the boost tab.
  const Case cases[] = {{Currency::Booster, "Boost"},
                        {Currency::Life, "Boost"},
                        {Currency::Coin, "Coin"},
                        {Currency::Gem, "Gem"},
                        {Currency::Heal, "Special"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The shop is opened again without being closed, so focusing a tab must also hide the
    // container of the previous case.
    OpenShop(c.type);
    for (auto* tab : {shop->boostShopTab.get(), shop->coinShopTab.get(), shop->gemShopTab.get(),
                      shop->packShopTab.get(), shop->specialShopTab.get()}) {
      // Comparing each container with the expected name checks both sides: the asked tab is
      // visible and the other four are hidden.
      EXPECT_EQ(tab->container->activeSelf(), tab->name() == c.tab) << tab->name();
    }
  }
  // Entries pop in one after another and end at full size.
  Seconds(1.5f);
  // The last case opened the special tab, so its entries are the ones that have just popped in.
  EXPECT_FLOAT_EQ(Entry(shop->specialShopTab.get(), 0)->transform()->localScale().x, 1.0f);
  EXPECT_EQ(Entry(shop->coinShopTab.get(), 1)->itemName->text, "Pouch of Coins");
  // The mark follows the kind of payment: 10 gems show the gem mark and hide the coin mark.
  EXPECT_TRUE(Entry(shop->coinShopTab.get(), 1)->gemPrice->activeSelf());
  EXPECT_FALSE(Entry(shop->coinShopTab.get(), 1)->coinPrice->activeSelf());
  EXPECT_EQ(Entry(shop->coinShopTab.get(), 1)->itemPrice->text, "10");
}

TEST_F(ShopTest, ARefusedPaymentGrantsNothing) {
  // The menu's coin counter still counts 0 coins when the record already holds 300 (changed by
  // another path): the counter refuses the spend, so the entry grants nothing and is not taken.
  GameObject* menu = GameObject::Create("Counters");
  menu->SetActive(false);
  auto* counters = menu->AddComponent<game::CurrencyManager>();
  game::CurrencyUi coins;
  coins.currency = Currency::Coin;
  counters->currenciesList.push_back(coins);
  menu->SetActive(true);
  // Lets the counter start from the record's 0 coins before the record is changed behind it.
  Step();
  data->SetCurrency(Currency::Coin, 300);
  const int lives = Count(Currency::Life);
  OpenShop(Currency::Life);
  // The record's 300 coins match the price exactly, so the entry goes on to pay, and the refusal
  // comes from the counter. The grant must therefore wait for the result of the spend.
  ASSERT_TRUE(Press(Entry(shop->boostShopTab.get(), 1)->buyButton.get()));
  EXPECT_EQ(Count(Currency::Life), lives);
  EXPECT_EQ(Count(Currency::Coin), 300);
  EXPECT_FALSE(data->IsItemBought(ShopId::BitOfLives));
  // A refused payment must also release the lock on the shop, or the player could not close it.
  EXPECT_TRUE(shop->closeButton->IsInteractable());
}

// Adds popups with a single offer to the shop fixture. The inherited SetUp still builds the shop,
// and the offers are shown on the same controller.
class OfferTest : public ShopTest {
 protected:
  game::PopupSpecialOffer* MakeOfferPopup(ShopId id) {
    auto* popup = MakePopup<game::PopupSpecialOffer>(engine::EnumName(id));
    popup->closeButton = MakeButton(popup->gameObject(), "Close");
    // The popup has its own time-left text besides the one of the entry, and the two use different
    // formats.
    popup->timeLeft = MakeText(popup->gameObject(), "TimeLeft");
    popup->shopItem = MakeEntry(popup->gameObject(), id, true);
    popup->gameObject()->SetActive(true);
    return popup;
  }
  void Open(game::PopupSpecialOffer* popup) {
    popup->gameObject()->SetActive(true);
    // Init runs at each opening, which is what starts the countdown again after a Close.
    popup->Init();
    popup->Show(controller);
  }
};

TEST_F(OfferTest, CountdownTextsOfTheEntryAndThePopup) {
  EXPECT_EQ(game::ShopItem::TimeLeftText(TimeSpan::FromDays(2) + TimeSpan::FromHours(5) +
                                         TimeSpan::FromMinutes(10)),
            "Timeleft: 2day 05:10:00");
  // The same span as above in the short form: hours are padded to two digits and the 10 minutes
  // are dropped.
  EXPECT_EQ(game::PopupSpecialOffer::TimeLeftText(TimeSpan::FromDays(2) + TimeSpan::FromHours(5) +
                                                  TimeSpan::FromMinutes(10)),
            "2d 05h");
  EXPECT_EQ(game::PopupSpecialOffer::TimeLeftText(TimeSpan::FromDays(1)), "00h");
  EXPECT_EQ(game::PopupSpecialOffer::TimeLeftText(TimeSpan::FromHours(20)), "20h");
}

TEST_F(OfferTest, TheCountdownRunsOnEveryOpeningAndTheOfferEndsOnItsDate) {
  data->SetActiveOfferTime(ShopId::StarterPack);  // now; the authored offer lasts 2 days
  game::PopupSpecialOffer* starter = MakeOfferPopup(ShopId::StarterPack);
  Open(starter);
  // No time has passed since the offer was activated, so the whole two days are left.
  EXPECT_EQ(starter->timeLeft->text, "2d 00h");
  EXPECT_TRUE(data->GetTriggerNoti(ShopId::StarterPack));
  starter->Close();

  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromHours(30));
  Open(starter);
  // Closed and reopened 30 hours later: 48 - 30 = 18 hours, counted from the activation and not
  // from this opening.
  EXPECT_EQ(starter->timeLeft->text, "18h");
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromHours(47));
  // The popup is not reopened here, so the change to 01h (48 - 47) must come from the running
  // countdown.
  Seconds(1.1f);
  EXPECT_EQ(starter->timeLeft->text, "01h");
  engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromDays(2));
  Seconds(1.1f);
  // At exactly two days nothing is left, and the entry disappears while its popup is still open.
  EXPECT_FALSE(starter->shopItem->gameObject()->activeSelf());
}

TEST_F(OfferTest, ATakenOfferGrantsClosesItsPopupAndStaysGoneAfterARestart) {
  data->SetActiveOfferTime(ShopId::SpecialOffer);
  data->SetCurrency(Currency::Gem, 30);
  game::PopupSpecialOffer* deal = MakeOfferPopup(ShopId::SpecialOffer);
  Open(deal);
  ASSERT_TRUE(Press(deal->shopItem->buyButton.get()));
  // 30 - 25 = 5 gems; this one payment grants coins, heals and an hour of infinite life together.
  EXPECT_EQ(Count(Currency::Gem), 5);
  EXPECT_EQ(Count(Currency::Coin), 3000);
  EXPECT_EQ(Count(Currency::Heal), 3);
  EXPECT_NEAR(data->GetInfinityLifeRemainTime().TotalMinutes(), 60, 0.01);
  // Unlike a shop entry, a bought offer closes the popup around it and hides itself as well.
  EXPECT_FALSE(deal->gameObject()->activeSelf());
  EXPECT_FALSE(deal->shopItem->gameObject()->activeSelf());

  NewWorld();
  data = StartManager();
  controller = GameObject::Create("Popups")->AddComponent<game::PopupController>();
  deal = MakeOfferPopup(ShopId::SpecialOffer);
  Open(deal);
  // The clock has not been moved, so the entry is hidden because the saved record marks it as
  // taken, not because its time ran out.
  EXPECT_FALSE(deal->shopItem->gameObject()->activeSelf());
  // Calls the handler directly, past the hidden button; the gems must stay at 5.
  deal->shopItem->OnBuyClick();
  EXPECT_EQ(Count(Currency::Gem), 5);
}

}  // namespace
}  // namespace meta_tests
