/*
 * Drives the ending of an attempt through coroutines that share the GamePlayController on the same
 * object and use its State as the common stop signal. A path that ends the attempt sets End, and
 * the waiting death and time-out flows test Ended before they open a popup or respawn the player.
 * Respawns run on countRevive, which Respawn lowers and CharacterDie and Lose read. A win's result
 * is stored at once, then either left stored on the way to the menu or paid into the record by
 * UpdateResult before another level scene loads.
 */
#include "game/level/AttemptFlows.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/level/CheckPoint.h"
#include "game/level/GamePlayController.h"
#include "game/level/InGamePopups.h"
#include "game/level/LevelTimer.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"

namespace game {

GamePlayController* AttemptFlows::Level() const { return GetComponent<GamePlayController>(); }

// A missing controller counts as ended, so code that has passed this test may use Level() without
// a null check.
bool AttemptFlows::Ended() const {
  const GamePlayController* level = Level();
  return level == nullptr || level->State == GameState::End;
}

// ---------------------------------------------------------------------------------------------
// Win

engine::Task<> AttemptFlows::Win() {
  GamePlayController* level = Level();
  // Once per attempt: a second gate contact, or a win after an exit, stores nothing and opens nothing.
  if (level == nullptr || level->State == GameState::End) co_return;
  _won = true;
  // Set before the wait below, so that a death or time-out flow waking during those three seconds
  // finds the attempt over.
  level->State = GameState::End;
  level->timer().Stop();
  if (level->pauseButton) level->pauseButton->SetInteractable(false);
  const GameResult result = Result(true);
  engine::Debug::Log("duration: {}", level->countPlayDuration);
  StoreResult(result);
  if (level->player) level->player->Win();

  co_await engine::Delay(WIN_POPUP_DELAY);
  ShowWinPopup();
}

bool AttemptFlows::CanNextLevel() const {
  const GamePlayController* level = Level();
  GameDataManager* data = GameDataManager::Instance();
  if (level == nullptr || data == nullptr || !data->missionData) return true;
  // Mission numbers start at 1: in a chapter of ten, mission 9 has a next level and mission 10 has
  // none.
  return level->level < data->missionData->MissionCount(level->chapter);
}

void AttemptFlows::ShowWinPopup() {
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) return;
  engine::Ref<AttemptFlows> self = this;
  popups->ShowWin(
      [self] {
        if (self) self->GoToMenu();
      },
      [self] {
        if (!self) return;
        self->UpdateResult();
        self->NextLevel();
      },
      [self] {
        if (!self) return;
        self->UpdateResult();
        self->Replay();
      },
      [self] {
        if (!self) return;
        self->DoubleReward();
        self->GoToMenu();
      },
      CanNextLevel());
}

// Changes only the stored result and pays no currency here: 50 coins and 3 gems become 100 and 6,
// and stay stored for the menu.
void AttemptFlows::DoubleReward() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  std::optional<GameResult> last = data->GetLastGameResult();
  if (!last) return;
  // The popup has stored its bonus before this runs: doubling the stored reward pays twice what a
  // plain home would, bonus included, and never less.
  last->coin *= 2;
  last->gem *= 2;
  data->UpdateGameResult(*last);
}

// Pays the stored result into the currencies and the level record, moves progress on and clears
// the result at the end, so that a second call finds nothing to pay.
void AttemptFlows::UpdateResult() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  const std::optional<GameResult> stored = data->GetLastGameResult();
  if (!stored) return;
  const GameResult& last = *stored;
  // Read before UpdateLevelResult below, since the stars paid depend on the record as it stood
  // before this win.
  const std::optional<LevelResultInfo> best = data->GetLevelResult(last.chapter, last.mission);
  if (!best) {
    data->UpdateCurrency(Currency::Star, last.starCollected);
  } else if (best->starCollected < last.starCollected) {
    // Only the improvement is paid: with 1 star on record, a 3-star result adds 2, and an equal or
    // lower one adds none.
    data->UpdateCurrency(Currency::Star, last.starCollected - best->starCollected);
  }
  data->UpdateCurrency(Currency::Coin, last.coin);
  data->UpdateCurrency(Currency::Gem, last.gem);
  data->UpdateLevelResult(last);

  const int c = data->GetCurrentChapter();
  const int m = data->GetCurrentMission();
  if (c < last.chapter) {
    data->SetCurrentChapter(last.chapter);
    data->SetCurrentMission(last.mission);
  } else if (c == last.chapter && m == last.mission && data->missionData) {
    // Within a chapter, progress advances only when the mission just played is the current one, so
    // replaying an older one moves nothing. From mission 10 of 10 in chapter 1 it goes to chapter
    // 2, mission 1; after the last chapter's last mission it stays.
    if (m < data->missionData->MissionCount(c)) {
      data->SetCurrentMission(m + 1);
    } else if (c < data->missionData->ChapterCount()) {
      data->SetCurrentChapter(c + 1);
      data->SetCurrentMission(1);
    }
  }
  data->ClearGameResult();
}

// ---------------------------------------------------------------------------------------------
// Time-out

engine::Task<> AttemptFlows::Lose(bool bonusTime) {
  co_await engine::Delay(LOSE_DELAY);
  // A win or an exit meanwhile ended the attempt: the late pause must not write over End.
  if (Ended()) co_return;
  GamePlayController* level = Level();
  level->Pause(true);
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) co_return;
  engine::Ref<AttemptFlows> self = this;
  // Revival is offered with bonus time even when countRevive is 0; without it, at least one
  // respawn must be left.
  popups->ShowRevive(
      engine::World::Current().activeSceneName(), bonusTime, bonusTime || level->countRevive > 0,
      [self] {
        if (self) self->ExitFromLoss(false, true);
      },
      [self, bonusTime] {
        if (!self || self->Ended()) return;
        GamePlayController* lvl = self->Level();
        lvl->Resume();
        self->Respawn();
        if (bonusTime) lvl->timer().StartBonusTime();
      },
      [self] {
        if (self) self->ExitFromLoss(true, true);
      });
}

// ---------------------------------------------------------------------------------------------
// Death and respawn

engine::Task<> AttemptFlows::CharacterDie(bool lostLife) {
  if (Ended()) co_return;
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) {
    co_await engine::Delay(DIE_RESPAWN_DELAY);
    if (!Ended()) Respawn();
    co_return;
  }
  engine::Ref<AttemptFlows> self = this;
  auto home = [self] {
    if (self) self->ExitFromLoss(false, false);
  };
  auto replay = [self] {
    if (self) self->ExitFromLoss(true, false);
  };
  const std::string sceneName = engine::World::Current().activeSceneName();
  GamePlayController* level = Level();
  // The count can fall below zero, because a bonus-time revival at 0 still lowers it; hence the
  // test is not for equality.
  if (level->countRevive <= 0) {
    co_await engine::Delay(LOSE_DELAY);
    if (Ended()) co_return;
    if (InGamePopups* popups = InGamePopups::Current()) {
      popups->ShowRevive(
          sceneName, false, false, home, [] {}, replay);
    }
    co_return;
  }
  // Infinite life skips the life count and the refill wait, but the respawn still uses up one of
  // countRevive.
  if (data->IsInfinityLifeActive()) {
    co_await engine::Delay(DIE_RESPAWN_DELAY);
    if (!Ended()) Respawn();
    co_return;
  }
  if (data->GetCurrency(Currency::Life) <= 0) {
    // The count is resumed only by the revive callback; home and replay leave the scene instead.
    level->PauseCountTime();
    co_await engine::Delay(LOSE_DELAY);
    if (Ended()) co_return;
    if (InGamePopups* popups = InGamePopups::Current()) {
      popups->ShowRevive(
          sceneName, false, true, home,
          [self] {
            if (!self || self->Ended()) return;
            self->Level()->ResumeCountTime();
            self->Respawn();
          },
          replay);
    }
    co_return;
  }
  data->UpdateCurrency(Currency::Life, lostLife ? -1 : 0);
  // A refill already running keeps its start time, so a further death does not restart the wait.
  if (!data->IsRefillingLife()) data->SetDieTime(engine::Clock::Now());
  co_await engine::Delay(DIE_RESPAWN_DELAY);
  if (!Ended()) Respawn();
}

// Two waits frame the revival: the first precedes the move to the checkpoint, the second keeps the
// player protected. Without a checkpoint the player revives where it is.
engine::Task<> AttemptFlows::Respawn() {
  GamePlayController* level = Level();
  if (level == nullptr) co_return;
  // Lowered before the wait, so the respawn is counted even if the attempt ends meanwhile.
  --level->countRevive;
  co_await engine::Delay(RESPAWN_DELAY);
  if (Ended()) co_return;
  level = Level();
  if (!level->player) co_return;
  CharacterController* player = level->player.get();
  if (level->currentCheckPoint) {
    level->currentCheckPoint->ShowEffect();
    player->transform()->SetPosition(level->currentCheckPoint->transform()->position());
  }
  player->Revive();
  if (player->health) player->health->_inviolable = true;
  level->playerRevive.Invoke();
  co_await engine::Delay(RESPAWN_PROTECTION);
  // Fetched again because the level may have gone during the wait. Ended is not tested here, so
  // the protection is lifted even after a win.
  level = Level();
  if (level != nullptr && level->player && level->player->health) level->player->health->_inviolable = false;
}

GameResult AttemptFlows::Result(bool win) const {
  const GamePlayController* level = Level();
  GameResult result;
  if (level == nullptr) return result;
  result.chapter = level->chapter;
  result.mission = level->level;
  result.isWin = win;
  result.starCollected = level->collectedStar;
  // The duration loses its fraction before the subtraction: 90.5 with 30 counted gives 60.
  result.timeLeft = static_cast<int>(level->GameDuration) - level->countPlayDuration;
  result.enemyKilled = level->currentEnemyKilled;
  result.coin = level->collectedCoin;
  result.gem = level->collectedGem;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Exits

void AttemptFlows::TakeLife(bool guarded) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (!guarded || !data->IsInfinityLifeActive()) data->UpdateCurrency(Currency::Life, -1);
  if (!data->IsRefillingLife()) data->SetDieTime(engine::Clock::Now());
}

void AttemptFlows::ForgetCollectedStars() {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  for (const std::string& id : level->starCollectedID) {
    engine::PlayerPrefs::DeleteKey(id);
    engine::PlayerPrefs::Save();
  }
}

void AttemptFlows::StoreResult(const GameResult& result) {
  if (GameDataManager* data = GameDataManager::Instance()) data->UpdateGameResult(result);
}

// Both choices cost a life, even while infinite life runs, and no result is stored.
void AttemptFlows::ExitFromPause(bool replay) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  level->Resume();
  if (!replay) level->State = GameState::End;
  TakeLife(false);
  ForgetCollectedStars();
  if (replay) {
    level->State = GameState::End;
    Replay();
  } else {
    GoToMenu();
  }
}

void AttemptFlows::ExitFromLoss(bool replay, bool fromTimeOut) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  // Only the time-out flow pauses the level before its popup, so only its exits resume it.
  if (fromTimeOut) level->Resume();
  if (replay) {
    if (!fromTimeOut) level->State = GameState::End;
    TakeLife(true);
    engine::Scheduler::KillAll();
    ForgetCollectedStars();
    level->State = GameState::End;
    Replay();
    return;
  }
  level->State = GameState::End;
  engine::Scheduler::KillAll();
  ForgetCollectedStars();
  // Cleared before Result copies it: the stored loss carries no stars but keeps its coins and
  // gems.
  level->collectedStar = 0;
  const GameResult result = Result(false);
  TakeLife(true);
  // A popup left open behind a win must not turn the stored win into a loss.
  if (!_won) StoreResult(result);
  GoToMenu();
}

// ---------------------------------------------------------------------------------------------
// Navigation

void AttemptFlows::GoToMenu() {
  if (GameDataManager* data = GameDataManager::Instance()) {
    data->SetCurrency(Currency::Bullet, GamePlayController::START_BULLET);
  }
  engine::World::Current().LoadScene(MENU_SCENE);
}

// Stays within the chapter; CanNextLevel, handed to the popup, is false at its last mission.
void AttemptFlows::NextLevel() {
  const GamePlayController* level = Level();
  if (level == nullptr) return;
  LoadLevelScene(GamePlayController::LevelSceneName(level->chapter, level->level + 1));
}

void AttemptFlows::Replay() {
  const GamePlayController* level = Level();
  if (level == nullptr) return;
  LoadLevelScene(GamePlayController::LevelSceneName(level->chapter, level->level));
  if (GameDataManager* data = GameDataManager::Instance()) data->ClearGameResult();
}

void AttemptFlows::LoadLevelScene(const std::string& sceneName) {
  engine::World::Current().LoadScene(sceneName);
}

ENGINE_REGISTER_TYPE(AttemptFlows)

}  // namespace game
