// The win and lose popups of level 1-01, opened by the level through its popup facade.

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/serialize/SceneLoader.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupLose.h"
#include "game/frontend/popups/PopupWin.h"
#include "game/level/LevelTimer.h"
#include "tests/game/level/FlowTestSupport.h"

namespace {

using flow_tests::LevelFlowTest;
using game::Currency;

// Most tests here play a won attempt up to the real win popup, then let time pass or invoke its
// buttons. They compare the texts on the popup with the stored result and the player's coins,
// because the reward must be stored whole and paid once.
class WinLosePopupsTest : public LevelFlowTest {
 protected:
  // Wins 1-01 with 120 coins, 7 kills and 23 s left, and runs until the win popup is open.
  game::PopupWin* WinWithTheExampleAttempt() {
    // The last argument asks for the real popup facade, which the Instance() call below relies on.
    Open(true, 5, true);
    // With the timer stopped, the play duration set by hand below stays as it is.
    level->timer().Stop();
    level->collectedCoin = 120;
    level->currentEnemyKilled = 7;
    level->countPlayDuration = static_cast<int>(level->GameDuration) - 23;
    level->Win();
    // The popup opens about three seconds after the win, so the wait goes just past that.
    Seconds(3.05f);
    game::PopupWin* win = game::PopupInGameController::Instance()->popupWin.get();
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(win->gameObject()->activeSelf());
    return win;
  }
  // Gives -1 when no result is stored, which cannot be mistaken for a stored reward of 0 coins.
  int StoredCoins() const { return data->GetLastGameResult() ? data->GetLastGameResult()->coin : -1; }
};

TEST_F(WinLosePopupsTest, TheBonusCountsUpAndIsStoredOnce) {
  game::PopupWin* win = WinWithTheExampleAttempt();
  // 7 kills give 35, so 5 coins each; 23 seconds give half a coin each. Together with the 120
  // collected coins the total is 120 + 35 + 11 = 166.
  EXPECT_EQ(win->bonusE(), 35);
  EXPECT_EQ(win->bonusT(), 11);  // 11.5 truncated
  EXPECT_EQ(win->timeLeftTxt->text, "23s");
  EXPECT_EQ(win->enemyKillBonusTxt->text, "+0");
  Seconds(2);
  EXPECT_EQ(StoredCoins(), 120);  // still counting
  Seconds(2);
  EXPECT_EQ(win->totalTxt->text, "166");
  EXPECT_EQ(win->enemyKillBonusTxt->text, "+35");
  EXPECT_EQ(StoredCoins(), 166);
  // Well after the count has ended, the bonus must not be added a second time.
  Seconds(5);
  EXPECT_EQ(StoredCoins(), 166);
}

// Whenever a button is pressed, the bonus is finished and stored first, and paid once.
TEST_F(WinLosePopupsTest, AButtonDuringTheCount_FinishesItFirst_NextPaysItOnce) {
  // One press right after the popup opens, one during the count and one after it has finished; all
  // three must end with the same payment.
  for (float pressAfter : {0.1f, 1.5f, 5.0f}) {
    SCOPED_TRACE(pressAfter);
    Fresh();
    game::PopupWin* win = WinWithTheExampleAttempt();
    // Read after the win but before the button, so the difference is just what the button pays.
    const int coinsBefore = data->GetCurrency(Currency::Coin);
    Seconds(pressAfter);
    win->nextButton->onClick.Invoke();
    EXPECT_EQ(win->totalTxt->text, "166");
    EXPECT_EQ(data->GetCurrency(Currency::Coin) - coinsBefore, 166);
    EXPECT_FALSE(data->GetLastGameResult().has_value());  // paid in the level, nothing left for the menu
    // Gives an interrupted count time to run on, which must neither pay nor store anything more.
    Seconds(5);
    EXPECT_EQ(data->GetCurrency(Currency::Coin) - coinsBefore, 166);
    EXPECT_FALSE(data->GetLastGameResult().has_value());
  }
}

TEST_F(WinLosePopupsTest, HomeDuringTheCount_LeavesTheWholeRewardStoredForTheMenu) {
  game::PopupWin* win = WinWithTheExampleAttempt();
  win->homeButton->onClick.Invoke();
  EXPECT_EQ(StoredCoins(), 166);
  Seconds(5);
  EXPECT_EQ(StoredCoins(), 166);
}

TEST_F(WinLosePopupsTest, TheDoubleReward_PaysTwiceTheWholeReward) {
  // With this facade no win popup runs, so nothing counts the bonus up; the test stores it itself
  // further down.
  Open(true);  // the facade double keeps the level's actions
  level->collectedCoin = 120;
  level->collectedGem = 2;
  level->Win();
  Seconds(3.05f);
  ASSERT_EQ(popups->Count("win"), 1);
  game::GameResult withBonus = *data->GetLastGameResult();
  withBonus.coin = 166;  // what the popup stores before the action runs
  data->UpdateGameResult(withBonus);
  // Doubles what is stored at that moment: 166 becomes 332 coins and 2 gems become 4.
  popups->Last().doubleReward();
  EXPECT_EQ(StoredCoins(), 332);  // never less than the plain reward with its bonus
  EXPECT_EQ(data->GetLastGameResult()->gem, 4);
}

TEST_F(WinLosePopupsTest, TheStarsShownAreTheBestOfTheRecordAndTheAttempt) {
  struct Case {
    int best;  // -1: no record
    int won;
    int shown;
  };
  for (const Case& c : {Case{-1, 2, 2}, Case{3, 1, 3}, Case{1, 2, 2}}) {
    SCOPED_TRACE(c.won);
    Fresh();
    Open(true, 5, true);
    // The record is written before the win, so the popup has both values to compare: a record of 3
    // against 1 won shows 3, and 1 against 2 shows 2.
    if (c.best >= 0) {
      game::GameResult best;
      best.chapter = 1;
      best.mission = 1;
      best.starCollected = c.best;
      data->UpdateLevelResult(best);
    }
    level->collectedStar = c.won;
    level->Win();
    Seconds(3.05f);
    game::PopupWin* win = game::PopupInGameController::Instance()->popupWin.get();
    int shown = 0;
    // Each active star object counts as one star shown.
    for (const auto& s : win->star) shown += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(WinLosePopupsTest, LosePopup_OfferAndReplayByCase) {
  struct Case {
    const char* label;
    bool bonusTime;
    bool canRevive;
    int lives;
    const char* offer;  // nullptr: the revive button is hidden
    bool replay;
  };
  // bonusTime picks the wording of the offer, canRevive decides whether it appears, and the number
  // of lives affects only the replay button. With no lives a revive is therefore still offered.
  const Case cases[] = {
      {"time ran out", true, true, 3, "More Time", true},
      {"death with revives left", false, true, 3, "Revive", true},
      {"death with the budget spent", false, false, 3, nullptr, true},
      {"no lives", false, true, 0, "Revive", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Open(true, c.lives, true);
    auto* facade = game::PopupInGameController::Instance();
    // The three actions can be null because this test presses no button and only reads what the
    // popup shows.
    facade->ShowRevive("1-01", c.bonusTime, c.canRevive, nullptr, nullptr, nullptr);
    game::PopupLose* lose = facade->popupLose.get();
    EXPECT_TRUE(lose->gameObject()->activeSelf());
    EXPECT_EQ(lose->reviveButton->gameObject()->activeSelf(), c.offer != nullptr);
    if (c.offer != nullptr) {
      EXPECT_EQ(lose->reviveText->text, c.offer);
    }
    EXPECT_EQ(lose->replayButton->gameObject()->activeSelf(), c.replay);
    EXPECT_EQ(lose->currentLevel(), "1-01");
  }
}

}  // namespace
