// How an attempt ends and restarts in level 1-01: deaths, the time-out with its bonus time, the exits
// from the popups, the stored result and its payment in the level, and the guards that keep a flow
// from running on once the attempt has ended.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/CheckPoint.h"
#include "game/level/LevelTimer.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "tests/game/level/FlowTestSupport.h"

namespace {

using flow_tests::LevelFlowTest;
using game::Currency;
using game::GamePlayController;
using game::GameState;

TEST_F(LevelFlowTest, Death_CaseTable) {
  struct Case {
    const char* label;
    bool withData;
    int lives;
    bool infinite;
    int budget;
    bool lostLife;
    // After the death: lives, a revive popup (and whether it offers a revive), or a respawn.
    int livesAfter;
    bool popup;
    bool canRevive;
  };
  const Case cases[] = {
      {"no data manager", false, 0, false, 2, true, 0, false, false},
      {"respawn budget spent", true, 3, false, 0, true, 3, true, false},
      {"infinite life", true, 3, true, 2, true, 3, false, false},
      {"no lives left", true, 0, false, 2, true, 0, true, true},
      {"ordinary", true, 3, false, 2, true, 2, false, false},
      {"a death that costs no life", true, 3, false, 2, false, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Open(c.withData, c.lives);
    if (c.infinite) data->AddInfinityLife(30);
    level->countRevive = c.budget;
    engine::Transform* start = level->currentCheckPoint->transform();
    level->player->transform()->SetPosition({start->position().x + 5, start->position().y, 0});

    level->CharacterDie(c.lostLife);
    Seconds(1.2f);
    EXPECT_EQ(popups->Count("revive"), c.popup ? 1 : 0);
    if (c.popup) {
      EXPECT_FALSE(popups->Last().bonusTime);
      EXPECT_EQ(popups->Last().canRevive, c.canRevive);
      EXPECT_EQ(popups->Last().level, "1-01");
    }
    if (c.withData) {
      EXPECT_EQ(data->GetCurrency(Currency::Life), c.livesAfter);
    }
    Seconds(2.0f);  // 3 s after the death a respawn has placed the player at the checkpoint
    const bool respawned = !c.popup;
    EXPECT_EQ(std::abs(level->player->transform()->position().x - start->position().x) < 0.5f, respawned);
    EXPECT_EQ(level->countRevive, respawned ? c.budget - 1 : c.budget);
    EXPECT_EQ(level->State, GameState::Playing);
    popups.reset();
  }
}

TEST_F(LevelFlowTest, NoLivesPopup_HoldsTheTimeLimitUntilTheRevive) {
  Open(true, 0);
  level->CharacterDie(true);
  Seconds(1.2f);
  ASSERT_EQ(popups->Count("revive"), 1);
  const std::string held = level->timeCountText->text;
  Seconds(2);
  EXPECT_EQ(level->timeCountText->text, held);
  popups->Last().revive();
  Seconds(3);
  EXPECT_NE(level->timeCountText->text, held);
  EXPECT_EQ(level->countRevive, 1);
}

TEST_F(LevelFlowTest, TimeOut_OffersMoreTime_TheBonusCountsFrom60s_AWinInItLeavesNoTime) {
  Open(true);
  level->GameDuration = 3;
  level->timer().Stop();
  level->timer().StartTimeLimit();
  Seconds(3.2f);
  EXPECT_EQ(level->State, GameState::Playing);
  Seconds(1.0f);  // one second after the limit the level pauses at time scale 1 behind the popup
  EXPECT_EQ(level->State, GameState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  ASSERT_EQ(popups->Count("revive"), 1);
  EXPECT_TRUE(popups->Last().bonusTime);
  EXPECT_TRUE(popups->Last().canRevive);

  popups->Last().revive();
  EXPECT_EQ(level->State, GameState::Playing);
  Step(1, flow_tests::DT);
  EXPECT_EQ(level->timeCountText->text, "60s");
  Seconds(1.5f);
  EXPECT_EQ(level->timeCountText->text, "59s");
  level->Win();
  EXPECT_EQ(data->GetLastGameResult()->timeLeft, 0);
}

// Each exit: the lives, the stored result, the star records and State afterwards.
TEST_F(LevelFlowTest, Exits_CaseTable) {
  struct Case {
    const char* label;
    const char* popup;  // how the attempt got there
    bool home;
    bool infinite;
    int livesAfter;  // from 3
    bool stored;
    bool storedWin;
  };
  const Case cases[] = {
      {"pause, home", "setting", true, false, 2, false, false},
      {"pause, replay (a life even with infinite life)", "setting", false, true, 2, false, false},
      {"death, home", "death", true, false, 2, true, false},
      {"death, replay with infinite life", "death", false, true, 3, false, false},
      {"time-out, home", "timeout", true, false, 2, true, false},
      {"time-out, replay", "timeout", false, false, 2, false, false},
      {"win, next (the result is paid in the level)", "win", false, false, 3, false, false},
      {"win, home (the result waits for the menu)", "winhome", true, false, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Open(true, 3);
    if (c.infinite) data->AddInfinityLife(30);
    level->CollectCoin(7, nullptr);
    level->KillEnemy();
    level->CollectStar(1, nullptr, "star-a");
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("star-a"));
    const std::string kind = c.popup;
    if (kind == "setting") {
      level->OnPauseClick();
    } else if (kind == "death") {
      level->countRevive = 0;
      level->CharacterDie(true);
      Seconds(1.2f);
    } else if (kind == "timeout") {
      level->Lose(true);
      Seconds(1.2f);
    } else {
      level->Win();
      Seconds(3.1f);
    }
    const bool won = kind == "win" || kind == "winhome";
    ASSERT_FALSE(popups->openings.empty());
    const flow_tests::Opening opening = popups->Last();
    if (kind == "win") {
      opening.next();
    } else if (c.home) {
      opening.home();
    } else {
      opening.replay();
    }
    if (c.home || won) {
      EXPECT_EQ(level->State, GameState::End);  // the scene it leaves for is not part of this test
    } else {
      EXPECT_NE(GamePlayController::Instance(), nullptr);  // 1-01 loaded afresh for the next attempt
      EXPECT_EQ(GamePlayController::Instance()->State, GameState::None);
    }
    EXPECT_EQ(data->GetCurrency(Currency::Life), c.livesAfter);
    // Every exit but a won one forgets the stars of the attempt.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("star-a"), won);
    const auto result = data->GetLastGameResult();
    EXPECT_EQ(result.has_value(), c.stored);
    if (result) {
      EXPECT_EQ(result->isWin, c.storedWin);
      EXPECT_EQ(result->starCollected, won ? 1 : 0);
      EXPECT_EQ(result->coin, 7);
      EXPECT_EQ(result->enemyKilled, 1);
    }
    popups.reset();
  }
}

TEST_F(LevelFlowTest, UpdateResult_PaysStarsCoinsGemsAndAdvancesProgress) {
  struct Case {
    const char* label;
    int bestStars;  // -1: no record of the level
    int wonStars;
    int chapter, mission;        // progress before
    int wonChapter, wonMission;  // the level won
    int starsPaid;
    int chapterAfter, missionAfter;
  };
  const auto table = engine::Assets::Get<game::MissionData>("MissionData");
  ASSERT_TRUE(table);
  const int lastChapter = table->ChapterCount();
  const int lastMission = table->MissionCount(1);
  const int lastOfLast = table->MissionCount(lastChapter);
  const Case cases[] = {
      {"first clear, progress mission", -1, 2, 1, 1, 1, 1, 2, 1, 2},
      {"better than the best", 1, 3, 1, 3, 1, 1, 2, 1, 3},
      {"worse than the best", 3, 1, 1, 3, 1, 1, 0, 1, 3},
      {"last mission of a chapter", -1, 1, 1, lastMission, 1, lastMission, 1, lastChapter > 1 ? 2 : 1,
       lastChapter > 1 ? 1 : lastMission},
      {"last mission of the last chapter", -1, 1, lastChapter, lastOfLast, lastChapter, lastOfLast, 1,
       lastChapter, lastOfLast},
      {"behind the progress chapter", -1, 1, 1, 1, 2, 3, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Open(true);
    if (c.bestStars >= 0) {
      game::GameResult best;
      best.chapter = c.wonChapter;
      best.mission = c.wonMission;
      best.starCollected = c.bestStars;
      data->UpdateLevelResult(best);
    }
    data->SetCurrentChapter(c.chapter);
    data->SetCurrentMission(c.mission);
    game::GameResult won;
    won.chapter = c.wonChapter;
    won.mission = c.wonMission;
    won.isWin = true;
    won.starCollected = c.wonStars;
    won.coin = 40;
    won.gem = 2;
    data->UpdateGameResult(won);
    const int stars = data->GetCurrency(Currency::Star);
    const int coins = data->GetCurrency(Currency::Coin);
    const int gems = data->GetCurrency(Currency::Gem);
    level->UpdateResult();
    EXPECT_EQ(data->GetCurrency(Currency::Star) - stars, c.starsPaid);
    EXPECT_EQ(data->GetCurrency(Currency::Coin) - coins, 40);
    EXPECT_EQ(data->GetCurrency(Currency::Gem) - gems, 2);
    EXPECT_EQ(data->GetCurrentChapter(), c.chapterAfter);
    EXPECT_EQ(data->GetCurrentMission(), c.missionAfter);
    EXPECT_FALSE(data->GetLastGameResult().has_value());
  }
}

TEST_F(LevelFlowTest, Win_RunsOnce_ASecondContactStoresNothingAndOpensNoSecondPopup) {
  Open(true);
  level->CollectCoin(3, nullptr);
  level->Win();
  level->CollectCoin(50, nullptr);
  level->Win();
  Seconds(3.2f);
  EXPECT_EQ(popups->Count("win"), 1);
  EXPECT_EQ(data->GetLastGameResult()->coin, 3);
  EXPECT_TRUE(level->IsWon());
}

TEST_F(LevelFlowTest, AfterTheEnd_NoFlowRunsOn) {
  Open(true, 0);
  // A death with no lives, a time-out and a respawn are all under way when the level is won.
  level->CharacterDie(true);
  level->Lose(true);
  level->countRevive = 2;
  level->Respawn();
  level->Win();
  Seconds(4);
  EXPECT_EQ(popups->Count("revive"), 0);
  EXPECT_EQ(popups->Count("win"), 1);
  EXPECT_EQ(level->State, GameState::End);  // the time-out's late pause did not write over it
  EXPECT_EQ(level->countRevive, 1);         // the respawn counted, but placed no one
  // A hazard cannot kill the frozen winner.
  level->player->OnDamaged(game::DamageType::Hole, 99, nullptr, true);
  EXPECT_FALSE(level->player->IsDead());
}

TEST_F(LevelFlowTest, AHomeExitLeftOpenBehindAWin_KeepsTheStoredWin) {
  Open(true);
  level->Lose(true);
  Seconds(1.2f);
  ASSERT_EQ(popups->Count("revive"), 1);
  const flow_tests::Opening timeOut = popups->Last();
  level->Win();
  timeOut.home();
  ASSERT_TRUE(data->GetLastGameResult().has_value());
  EXPECT_TRUE(data->GetLastGameResult()->isWin);
}

}  // namespace
