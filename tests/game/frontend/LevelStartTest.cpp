// Starting a level from the menu: the lives check, the booster choice handed to the level, one load
// per tap, and buying boosters (paid, refused, not enough) in the menu and in a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/foundation/PopupController.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/LifeManager.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/popups/BoosterItem.h"
#include "game/frontend/popups/PopupBuyBooster.h"
#include "game/frontend/popups/PopupLevelStart.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "game/level/SceneChanger.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using game::Currency;

// Records the loads asked for instead of loading.
class RecordingSceneChanger final : public game::SceneChanger {
 public:
  // Registering makes this recorder the scene changer that the popups reach. The fixture holds it
  // as a member, so it is in place before SetUp builds them.
  RecordingSceneChanger() { Register(); }
  void LoadMenuScene(float) override { loads.push_back("Menu"); }
  void LoadLevel(const std::string& levelName, float duration) override {
    loads.push_back(levelName);
    lastDuration = duration;
  }
  std::vector<std::string> loads;
  float lastDuration = 0;
};

// Fixture with the menu facade, its three popups and a life manager around a recording loader.
// Tests set balances in the data manager, open a popup through the facade, press its buttons and
// then check the balances, the recorded loads and which popup is open.
class LevelStartTest : public frontend_tests::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    engine::GameObject* facadeObject = engine::GameObject::Create("Popups");
    // Kept inactive until the popups are assigned, so neither controller starts with missing
    // references.
    facadeObject->SetActive(false);
    popups = facadeObject->AddComponent<game::PopupController>();
    facade = facadeObject->AddComponent<game::PopupMenuController>();
    facade->popupNotEnough = notEnough = MakeNotEnough();
    facade->popupBuyBooster = buy = MakePopup<game::PopupBuyBooster>("BuyBooster");
    facade->popupLevelStart = start = MakePopup<game::PopupLevelStart>("LevelStart");
    start->playButton = MakeButton("Play");
    start->levelText = MakeText("LevelName");
    // This order fixes the cell indices used by the tests: 0 is Heal, 1 is Shield and 2 is Magnet.
    for (Currency kind : {Currency::Heal, Currency::Shield, Currency::Magnet}) {
      auto* cell = engine::GameObject::Create(engine::EnumName(kind))->AddComponent<game::BoosterItem>();
      cell->booster = kind;
      cell->toggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
      cell->ownerObj = engine::GameObject::Create("Owned");
      cell->notOwnObj = engine::GameObject::Create("NotOwned");
      cell->valueText = MakeText("Count");
      start->boosterList.push_back(cell);
    }
    facadeObject->SetActive(true);
    lives = engine::GameObject::Create("Lives")->AddComponent<game::LifeManager>();
    // Runs the first frame of what was just built, so the life manager has already read its
    // balance when a test begins.
    Step();
  }
  static game::PopupNotEnough* MakeNotEnough() {
    auto* p = MakePopup<game::PopupNotEnough>("NotEnough");
    p->notEnoughLife = engine::GameObject::Create("LifePanel");
    p->notEnoughCoin = engine::GameObject::Create("CoinPanel");
    p->notEnoughGem = engine::GameObject::Create("GemPanel");
    return p;
  }
  // The two names have different uses: the first is shown in the title and the second is the scene
  // that gets loaded.
  void Open() { facade->ShowPopupStartLevel("First Steps", "1-01"); }
  game::BoosterItem* Cell(int i) { return start->boosterList[static_cast<size_t>(i)].get(); }
  // A panel's own active flag says nothing about the popup around it, so the popup must also be
  // active and open before the panel counts as shown.
  bool NotEnoughShownFor(const engine::Ref<engine::GameObject>& panel) const {
    return notEnough->gameObject()->activeSelf() && notEnough->isOpen() && panel->activeSelf();
  }

  RecordingSceneChanger loader;
  game::PopupController* popups = nullptr;
  game::PopupMenuController* facade = nullptr;
  game::PopupNotEnough* notEnough = nullptr;
  game::PopupBuyBooster* buy = nullptr;
  game::PopupLevelStart* start = nullptr;
  game::LifeManager* lives = nullptr;
};

TEST_F(LevelStartTest, Play_WithoutLives_OpensNotEnoughForLives_AndLoadsNothing) {
  data->SetCurrency(Currency::Life, 0);
  data->SetDieTime(engine::Clock::Now());  // nothing falls due before the test ends
  // The life manager took its balance during SetUp, so it has to read the data again to notice
  // that no lives are left.
  lives->Init();
  ASSERT_FALSE(lives->CanPlay);
  Open();
  EXPECT_EQ(start->levelText->text, "LEVEL First Steps");
  start->playButton->onClick.Invoke();
  EXPECT_TRUE(NotEnoughShownFor(notEnough->notEnoughLife));
  // The same popup serves lives, coins and gems, so the panels that do not apply must be off.
  EXPECT_FALSE(notEnough->notEnoughCoin->activeSelf());
  EXPECT_TRUE(loader.loads.empty());
  EXPECT_TRUE(start->isOpen());  // stays open beneath
}

TEST_F(LevelStartTest, ChosenBoostersReachTheLevel_InToggleOrder_AndADoubleTapLoadsOnce) {
  // One of each is owned, since a cell with a count of zero cannot be switched on.
  data->SetCurrency(Currency::Heal, 1);
  data->SetCurrency(Currency::Magnet, 1);
  Open();
  Cell(2)->toggle->SetIsOn(true);
  // Heal joins after Magnet, is taken out by the next line and is then added at the end again, so
  // the choice is Magnet, Heal with no duplicate.
  Cell(0)->toggle->SetIsOn(true);
  Cell(0)->toggle->SetIsOn(false);
  Cell(0)->toggle->SetIsOn(true);
  start->playButton->onClick.Invoke();
  // A second tap in the same frame must neither load the level twice nor add to the boosters
  // handed over.
  start->playButton->onClick.Invoke();
  EXPECT_EQ(data->boostStart, (std::vector<Currency>{Currency::Magnet, Currency::Heal}));
  EXPECT_EQ(loader.loads, (std::vector<std::string>{"1-01"}));
  EXPECT_FLOAT_EQ(loader.lastDuration, 2);
  EXPECT_EQ(data->GetCurrency(Currency::Heal), 1);  // nothing is spent before the level applies it
}

TEST_F(LevelStartTest, ReopenedPopup_ShowsNoBoosterSelected_AndHandsNoneOn) {
  data->SetCurrency(Currency::Heal, 1);
  Open();
  Cell(0)->toggle->SetIsOn(true);
  start->Close();
  // Gives the popup 36 frames to finish closing before it is opened again.
  Seconds(0.6f);
  Open();
  EXPECT_FALSE(Cell(0)->toggle->isOn());
  // Checked apart from the toggle: a cleared toggle over an old list would still hand the booster
  // to the level.
  EXPECT_TRUE(start->boosterSelected().empty());
  start->playButton->onClick.Invoke();
  EXPECT_TRUE(data->boostStart.empty());
}

TEST_F(LevelStartTest, CellWithNone_CannotBeChosen_UntilBoughtFromTheCell) {
  data->SetCurrency(Currency::Coin, 1000);
  Open();
  game::BoosterItem* shield = Cell(1);
  EXPECT_TRUE(shield->notOwnObj->activeSelf());
  EXPECT_FALSE(shield->ownerObj->activeSelf());
  EXPECT_FALSE(shield->toggle->interactable);
  // Buying starts from the cell itself, so the cell has to refresh when the purchase succeeds,
  // while the start popup stays open.
  shield->OnBuyButtonClick();
  ASSERT_TRUE(buy->gameObject()->activeSelf());
  // The amount starts at 1, so one plus makes it 2, which is the count the cell shows afterwards.
  buy->OnPlusClick();
  buy->OnBuyClick();
  EXPECT_EQ(data->GetCurrency(Currency::Shield), 2);
  EXPECT_EQ(shield->valueText->text, "2");
  EXPECT_TRUE(shield->toggle->interactable);
  EXPECT_TRUE(shield->ownerObj->activeSelf());
}

TEST_F(LevelStartTest, Buying_PaysTheAmountTimesThePrice_OrOpensNotEnoughAndGrantsNothing) {
  data->SetCurrency(Currency::Coin, 500);
  facade->ShowBuyBoost(Currency::Heal, nullptr);
  ASSERT_TRUE(buy->data.has_value());
  // The sums below rest on this price, so the test stops here if the authored table has another
  // one.
  ASSERT_EQ(buy->data->coinPrice, 200);
  // The amount cannot go below 1, so a minus at the start changes neither the amount nor the
  // price.
  buy->OnMinusClick();
  EXPECT_EQ(buy->currentAmount, 1);
  EXPECT_EQ(buy->currentPrice, 200);
  buy->OnPlusClick();
  buy->OnPlusClick();
  // Three at 200 cost 600, which is more than the 500 coins held.
  EXPECT_EQ(buy->currentPrice, 600);
  buy->OnBuyClick();
  EXPECT_TRUE(NotEnoughShownFor(notEnough->notEnoughCoin));
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 500);
  EXPECT_EQ(data->GetCurrency(Currency::Heal), 0);
  // The popup stays open with its amount of 3, so the next attempt can go on from there.
  EXPECT_TRUE(buy->isOpen());

  // Exactly the price, which shows that a balance equal to the cost is enough and may drop to 0.
  data->SetCurrency(Currency::Coin, 600);
  buy->OnBuyClick();
  buy->OnBuyClick();  // a double tap buys once
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 0);
  EXPECT_EQ(data->GetCurrency(Currency::Heal), 3);
  EXPECT_FALSE(buy->isOpen());
}

TEST_F(LevelStartTest, RefusedPayment_GrantsNoBoosters) {
  // The coin counter read its balance before coins arrived by another path; it refuses the spend.
  engine::GameObject* go = engine::GameObject::Create("Counters");
  go->SetActive(false);
  auto* counters = go->AddComponent<game::CurrencyManager>();
  game::CurrencyUi coin;
  coin.currency = Currency::Coin;
  counters->currenciesList.push_back(coin);
  go->SetActive(true);
  Step();
  // 200 is the price of one Heal, so the data alone would allow the purchase and the refusal comes
  // from the counter.
  data->SetCurrency(Currency::Coin, 200);
  facade->ShowBuyBoost(Currency::Heal, nullptr);
  buy->OnBuyClick();
  // Boosters are granted after the payment has gone through, so a refused spend leaves both
  // balances as they were.
  EXPECT_EQ(data->GetCurrency(Currency::Heal), 0);
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 200);
  EXPECT_TRUE(NotEnoughShownFor(notEnough->notEnoughCoin));
  EXPECT_TRUE(buy->isOpen());
}

TEST_F(LevelStartTest, InALevel_BuyingRunsOnBuy_ClosingRunsOnClose) {
  engine::GameObject* levelObject = engine::GameObject::Create("LevelPopups");
  levelObject->SetActive(false);
  // The level's popups get a controller of their own, next to the menu's one from SetUp.
  levelObject->AddComponent<game::PopupController>();
  auto* level = levelObject->AddComponent<game::PopupInGameController>();
  auto* levelBuy = MakePopup<game::PopupBuyBooster>("LevelBuy");
  levelBuy->closeButton = MakeButton("Close");
  level->popupBuyBooster = levelBuy;
  levelObject->SetActive(true);
  data->SetCurrency(Currency::Coin, 1000);
  int bought = 0;
  int closed = 0;
  // The first callback is for a purchase and the second for closing without one; a purchase also
  // closes the popup but must not run the second.
  level->ShowBuyBoost(
      Currency::Heal, [&] { ++bought; }, [&] { ++closed; });
  levelBuy->OnBuyClick();
  // Lets the closing finish, so a close callback that came late would be counted before the
  // checks.
  Seconds(0.6f);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(closed, 0);
  // The same popup is opened again with new callbacks. After closing it without buying, the
  // purchase count must still be 1.
  level->ShowBuyBoost(
      Currency::Heal, [&] { ++bought; }, [&] { ++closed; });
  levelBuy->closeButton->onClick.Invoke();
  Seconds(0.6f);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(closed, 1);
}

}  // namespace
