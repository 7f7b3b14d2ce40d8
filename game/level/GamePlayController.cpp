#include "game/level/GamePlayController.h"

#include <charconv>

#include "engine/async/Wait.h"
#include "engine/camera/Camera2D.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/level/BoosterUI.h"
#include "game/level/CheckPoint.h"
#include "game/level/InGamePopups.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {

std::string SecondsText(int seconds) { return std::to_string(seconds) + GamePlayController::SECONDS_SUFFIX; }

bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and start

void GamePlayController::Awake() {
  Singleton<GamePlayController>::Awake();
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) {
    engine::Time::SetTargetFrameRate(STANDALONE_FRAME_RATE);
  } else {
    boostData = data->boostData;
  }
  bossRoom = engine::FindObjectOfType<engine::CameraRooms>();
  if (pauseButton) {
    engine::Ref<GamePlayController> self = this;
    pauseButton->onClick.AddListener([self] {
      if (self) self->OnPauseClick();
    });
  }
  currentBullet = START_BULLET;
  if (data != nullptr) data->SetCurrency(Currency::Bullet, START_BULLET);
}

void GamePlayController::Start() {
  GameDataManager* data = GameDataManager::Instance();
  if (data != nullptr) {
    if (GameServiceManager::RemoteConfigValue().activeBannerIngame) {
      GameServiceManager::ShowBanner();
    } else {
      GameServiceManager::HideBanner();
    }
  }
  Init();
  ReadSceneName();
  collectedCoin = 0;
  collectedGem = 0;
  currentEnemyKilled = 0;
  countPlayDuration = 0;
  countRevive = REVIVE_BUDGET;
  if (data != nullptr) {
    const MissionInfo* mission = nullptr;
    if (data->missionData) {
      for (const ChapterInfo& entry : data->missionData->missionList) {
        if (entry.chapter != chapter) continue;
        for (const MissionInfo& m : entry.missionList) {
          if (m.missionId == level) {
            mission = &m;
            break;
          }
        }
        break;
      }
    }
    // The start waits for the camera, so it sees this before it goes on.
    _missionKnown = mission != nullptr;
    if (mission == nullptr) {
      engine::Debug::LogError("GamePlayController: the mission table has no chapter {} mission {}", chapter,
                              level);
    } else if (mission->isBoss && starContainer) {
      starContainer->gameObject()->SetActive(false);
    }
  }
}

bool GamePlayController::ParseSceneName(std::string_view sceneName, int& chapterNumber, int& levelNumber) {
  const size_t dash = sceneName.find('-');
  if (dash == std::string_view::npos) return false;
  int parsedChapter = 0;
  int parsedLevel = 0;
  if (!ParseInt(sceneName.substr(0, dash), parsedChapter) ||
      !ParseInt(sceneName.substr(dash + 1), parsedLevel)) {
    return false;
  }
  chapterNumber = parsedChapter;
  levelNumber = parsedLevel;
  return true;
}

void GamePlayController::ReadSceneName() {
  const std::string& sceneName = engine::World::Current().activeSceneName();
  _sceneNameValid = ParseSceneName(sceneName, chapter, level);
  if (!_sceneNameValid) {
    engine::Debug::LogError("GamePlayController: scene name \"{}\" is not chapter-level (like 1-01)",
                            sceneName);
  }
}

engine::Task<> GamePlayController::Init() {
  if (timeCountText) timeCountText->SetText(SecondsText(static_cast<int>(GameDuration)));
  ShowBulletCount();
  engine::GameObject* playerObject = engine::GameObject::FindWithTag(PLAYER_TAG);
  player = playerObject != nullptr ? playerObject->GetComponent<CharacterController>() : nullptr;
  engine::GameObject* respawn = engine::GameObject::FindWithTag(RESPAWN_TAG);
  currentCheckPoint = respawn != nullptr ? respawn->GetComponent<CheckPoint>() : nullptr;

  co_await engine::WaitUntil([] { return engine::Camera2D::Main() != nullptr; });

  if (!player || !currentCheckPoint || !_sceneNameValid || !_missionKnown) {
    engine::Debug::LogError(
        "GamePlayController: the level cannot start: it needs a \"{}\" object with a CharacterController, a "
        "\"{}\" object with a CheckPoint, a chapter-level scene name and, with a data manager, that mission "
        "in the mission table",
        PLAYER_TAG, RESPAWN_TAG);
    co_return;
  }

  engine::Camera2D* camera = engine::Camera2D::Main();
  camera->RemoveAllCameraTargets();
  camera->AddCameraTarget(player->transform(), 1, 1, {});

  if (GameDataManager* data = GameDataManager::Instance()) {
    collectedStar = data->GetLevelStar(chapter, level);
    for (int i = 0; i < collectedStar && i < static_cast<int>(listStarIcon.size()); ++i) {
      if (listStarIcon[static_cast<size_t>(i)]) listStarIcon[static_cast<size_t>(i)]->SetActive(true);
    }
  }

  ShowStartBanner();
  engine::Ref<GamePlayController> self = this;
  countTime = engine::Scheduler::Run(this, CountTime(
                                               START_COUNTDOWN, 0, nullptr,
                                               [self] {
                                                 if (!self) return;
                                                 self->HideStartBanner();
                                                 self->StartGame();
                                               },
                                               nullptr));
}

void GamePlayController::StartGame() {
  if (GameDataManager* data = GameDataManager::Instance()) {
    const std::vector<Currency> chosen = data->boostStart;
    for (Currency type : chosen) {
      for (const engine::Ref<BoosterUI>& booster : listBoosterUI) {
        if (booster && booster->boostType == type) {
          booster->UseBooster();
          break;
        }
      }
    }
  }
  State = GameState::Playing;
  engine::Ref<GamePlayController> self = this;
  countTime = engine::Scheduler::Run(
      this, CountTime(
                GameDuration, 0,
                [self](float t) {
                  if (!self) return;
                  self->countPlayDuration = static_cast<int>(t);
                  if (self->timeCountText) {
                    self->timeCountText->SetText(SecondsText(static_cast<int>(self->GameDuration - t)));
                  }
                },
                [self] {
                  if (self && self->State != GameState::End) self->Lose(true);
                },
                nullptr));
}

engine::Routine GamePlayController::CountTime(float duration, float delay,
                                              std::function<void(float)> onCounting, Callback callback,
                                              std::function<bool()> waitUntil) {
  if (waitUntil) co_await engine::Scheduler::WaitUntil(waitUntil);
  co_await engine::Scheduler::WaitForSeconds(delay);
  float t = 0;
  while (true) {
    // The check comes before the addition: the last report may pass `duration`, and the callback
    // follows one frame later.
    if (t >= duration || State == GameState::End) {
      if (callback) callback();
      co_return;
    }
    t += engine::Time::deltaTime();
    if (onCounting) onCounting(t);
    co_await engine::Scheduler::NextFrame();
  }
}

void GamePlayController::ShowStartBanner() {
  if (!startCountText) return;
  startCountText->SetText("");
  engine::Tweens::LocalMoveY(startCountText->transform(), BANNER_SHOW_Y, BANNER_MOVE_TIME);
  startCountText->SetText(MISSION_TEXT + std::to_string(level));
}

void GamePlayController::HideStartBanner() {
  if (!startCountText) return;
  engine::Ref<engine::GameObject> banner = startCountText->gameObject();
  engine::Tweens::LocalMoveY(startCountText->transform(), BANNER_HIDE_Y, BANNER_MOVE_TIME)
      ->SetDelay(BANNER_HIDE_DELAY)
      ->OnComplete([banner] {
        if (banner) banner->SetActive(false);
      });
}

// ---------------------------------------------------------------------------------------------
// Frame and input

void GamePlayController::Update() {
  if (State == GameState::Playing && holdJump && player) player->Jump();
}

void GamePlayController::TouchLeft(bool release) {
  if (player) player->MoveLeft(release);
}

void GamePlayController::TouchRight(bool release) {
  if (player) player->MoveRight(release);
}

void GamePlayController::TouchJump() {
  if (player) player->Jump();
}

void GamePlayController::HoldJump(bool release) { holdJump = !release; }

void GamePlayController::TouchShoot() {
  if (State == GameState::End) return;
  if (currentBullet == 0 && !activeInfiniteBullet) return;
  if (player) player->Shoot();
  if (!activeInfiniteBullet) {
    --currentBullet;
    ShowBulletCount();
  }
}

void GamePlayController::ShowBulletCount() {
  if (bulletCountText) bulletCountText->SetText(std::to_string(currentBullet));
}

// ---------------------------------------------------------------------------------------------
// Pause

void GamePlayController::Pause(bool ignoreTimeScale) {
  State = GameState::Pause;
  engine::Tweens::TogglePauseAll();
  engine::Time::SetTimeScale(ignoreTimeScale ? 1.0f : 0.0f);
  PauseCountTime();
}

void GamePlayController::Resume() {
  State = GameState::Playing;
  engine::Tweens::TogglePauseAll();
  engine::Time::SetTimeScale(1);
  ResumeCountTime();
}

void GamePlayController::PauseCountTime() { engine::Scheduler::PauseAll(); }

void GamePlayController::ResumeCountTime() { engine::Scheduler::ResumeAll(); }

void GamePlayController::OnPauseClick() {
  Pause(false);
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) {
    engine::Debug::LogWarning("GamePlayController: no PopupInGameController in the scene; resuming");
    Resume();
    return;
  }
  engine::Ref<GamePlayController> self = this;
  popups->ShowSetting(
      [self] {
        if (self) self->ExitFromPause(false);
      },
      [self] {
        if (self) self->Resume();
      },
      [self] {
        if (self) self->ExitFromPause(true);
      });
}

// ---------------------------------------------------------------------------------------------
// End and restart of an attempt

void GamePlayController::TakeLife(bool guarded) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (!guarded || !data->IsInfinityLifeActive()) data->UpdateCurrency(Currency::Life, -1);
  if (!data->IsRefillingLife()) data->SetDieTime(engine::Clock::Now());
}

void GamePlayController::ForgetCollectedStars() {
  for (const std::string& id : starCollectedID) {
    engine::PlayerPrefs::DeleteKey(id);
    engine::PlayerPrefs::Save();
  }
}

void GamePlayController::StoreResult(const GameResult& result) {
  if (GameDataManager* data = GameDataManager::Instance()) data->UpdateGameResult(result);
}

void GamePlayController::ExitFromPause(bool replay) {
  Resume();
  if (!replay) State = GameState::End;
  TakeLife(false);
  ForgetCollectedStars();
  if (replay) {
    State = GameState::End;
    Replay();
  } else {
    GoToMenu();
  }
}

void GamePlayController::ExitFromLoss(bool replay, bool fromTimeOut) {
  if (fromTimeOut) Resume();
  if (replay) {
    if (!fromTimeOut) State = GameState::End;
    TakeLife(true);
    engine::Scheduler::KillAll();
    ForgetCollectedStars();
    State = GameState::End;
    Replay();
    return;
  }
  State = GameState::End;
  engine::Scheduler::KillAll();
  ForgetCollectedStars();
  collectedStar = 0;
  const GameResult result = Result(false);
  TakeLife(true);
  StoreResult(result);
  GoToMenu();
}

engine::Task<> GamePlayController::Win() {
  State = GameState::End;
  engine::Scheduler::Kill(countTime);
  if (pauseButton) pauseButton->SetInteractable(false);
  const GameResult result = Result(true);
  engine::Debug::Log("duration: {}", countPlayDuration);
  StoreResult(result);
  if (player) player->Win();

  co_await engine::Delay(WIN_POPUP_DELAY);

  bool canNextLevel = true;
  if (GameDataManager* data = GameDataManager::Instance(); data != nullptr && data->missionData) {
    const auto& chapters = data->missionData->missionList;
    canNextLevel = chapter >= 1 && static_cast<size_t>(chapter) <= chapters.size() &&
                   level < static_cast<int>(chapters[static_cast<size_t>(chapter - 1)].missionList.size());
  }
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) co_return;
  engine::Ref<GamePlayController> self = this;
  popups->ShowWin(
      [self] {
        if (self) self->GoToMenu();
      },
      [self] {
        if (self) self->NextLevel();
      },
      [self] {
        if (self) self->Replay();
      },
      [self] {
        if (self) self->GoToMenu();
      },
      canNextLevel);
}

engine::Task<> GamePlayController::Lose(bool bonusTime) {
  co_await engine::Delay(LOSE_DELAY);
  Pause(true);
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) co_return;
  engine::Ref<GamePlayController> self = this;
  popups->ShowRevive(
      engine::World::Current().activeSceneName(), bonusTime, bonusTime || countRevive > 0,
      [self] {
        if (self) self->ExitFromLoss(false, true);
      },
      [self, bonusTime] {
        if (!self) return;
        self->Resume();
        self->Respawn();
        if (bonusTime) self->StartBonusTime();
      },
      [self] {
        if (self) self->ExitFromLoss(true, true);
      });
}

void GamePlayController::StartBonusTime() {
  const int tempCount = countPlayDuration;
  countPlayDuration = static_cast<int>(GameDuration);
  engine::Scheduler::Kill(countTime);
  engine::Ref<GamePlayController> self = this;
  countTime = engine::Scheduler::Run(
      this, CountTime(
                BONUS_TIME, 0,
                [self, tempCount](float t) {
                  if (!self || !self->timeCountText) return;
                  self->timeCountText->SetText(SecondsText(
                      static_cast<int>(self->GameDuration + BONUS_TIME - static_cast<float>(tempCount) -
                                       static_cast<float>(static_cast<int>(t)))));
                },
                [self] {
                  if (self && self->State != GameState::End) self->Lose(false);
                },
                nullptr));
}

engine::Task<> GamePlayController::CharacterDie(bool lostLife) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) {
    co_await engine::Delay(DIE_RESPAWN_DELAY);
    Respawn();
    co_return;
  }
  engine::Ref<GamePlayController> self = this;
  auto home = [self] {
    if (self) self->ExitFromLoss(false, false);
  };
  auto replay = [self] {
    if (self) self->ExitFromLoss(true, false);
  };
  const std::string sceneName = engine::World::Current().activeSceneName();
  if (countRevive <= 0) {
    co_await engine::Delay(LOSE_DELAY);
    if (InGamePopups* popups = InGamePopups::Current()) {
      popups->ShowRevive(
          sceneName, false, false, home, [] {}, replay);
    }
    co_return;
  }
  if (data->IsInfinityLifeActive()) {
    co_await engine::Delay(DIE_RESPAWN_DELAY);
    Respawn();
    co_return;
  }
  if (data->GetCurrency(Currency::Life) <= 0) {
    PauseCountTime();
    co_await engine::Delay(LOSE_DELAY);
    if (InGamePopups* popups = InGamePopups::Current()) {
      popups->ShowRevive(
          sceneName, false, true, home,
          [self] {
            if (!self) return;
            self->ResumeCountTime();
            self->Respawn();
          },
          replay);
    }
    co_return;
  }
  data->UpdateCurrency(Currency::Life, lostLife ? -1 : 0);
  if (!data->IsRefillingLife()) data->SetDieTime(engine::Clock::Now());
  co_await engine::Delay(DIE_RESPAWN_DELAY);
  Respawn();
}

engine::Task<> GamePlayController::Respawn() {
  --countRevive;
  co_await engine::Delay(RESPAWN_DELAY);
  if (!player) co_return;
  if (currentCheckPoint) {
    currentCheckPoint->ShowEffect();
    player->transform()->SetPosition(currentCheckPoint->transform()->position());
  }
  player->Revive();
  if (player->health) player->health->_inviolable = true;
  playerRevive.Invoke();
  co_await engine::Delay(RESPAWN_PROTECTION);
  if (player && player->health) player->health->_inviolable = false;
}

GameResult GamePlayController::Result(bool win) const {
  GameResult result;
  result.chapter = chapter;
  result.mission = level;
  result.isWin = win;
  result.starCollected = collectedStar;
  result.timeLeft = static_cast<int>(GameDuration) - countPlayDuration;
  result.enemyKilled = currentEnemyKilled;
  result.coin = collectedCoin;
  result.gem = collectedGem;
  return result;
}

std::string GamePlayController::LevelSceneName(int chapterNumber, int levelNumber) {
  std::string levelText = std::to_string(levelNumber);
  if (levelNumber <= 9) levelText = "0" + levelText;
  return std::to_string(chapterNumber) + "-" + levelText;
}

void GamePlayController::GoToMenu() {
  if (GameDataManager* data = GameDataManager::Instance()) data->SetCurrency(Currency::Bullet, START_BULLET);
  engine::World::Current().LoadScene(MENU_SCENE);
}

void GamePlayController::NextLevel() { LoadLevelScene(LevelSceneName(chapter, level + 1)); }

void GamePlayController::Replay() {
  LoadLevelScene(LevelSceneName(chapter, level));
  if (GameDataManager* data = GameDataManager::Instance()) data->ClearGameResult();
}

void GamePlayController::LoadLevelScene(const std::string& sceneName) {
  engine::World::Current().LoadScene(sceneName);
}

// ---------------------------------------------------------------------------------------------
// HUD counters and checkpoints

void GamePlayController::OnCharacterDamaged(int currentHP) {
  currentHp = currentHP;
  for (size_t i = 0; i < listHPIcon.size(); ++i) {
    if (listHPIcon[i]) listHPIcon[i]->SetActive(static_cast<int>(i) <= currentHP - 1);
  }
}

void GamePlayController::SetCheckPoint(CheckPoint* checkPoint, bool /*playSound*/) {
  currentCheckPoint = checkPoint;
}

// Pick-ups count into the attempt; their HUD effects and the power-up timers are the HUD's.
void GamePlayController::CollectBullet(int value, engine::Transform* /*transform*/) {
  currentBullet += value;
  ShowBulletCount();
}

void GamePlayController::CollectCoin(int value, engine::Transform* /*transform*/) { collectedCoin += value; }

void GamePlayController::CollectGem(int value, engine::Transform* /*transform*/) { collectedGem += value; }

void GamePlayController::CollectStar(int value, engine::Transform* /*starTransform*/, const std::string& id) {
  collectedStar += value;
  starCollectedID.push_back(id);
}

void GamePlayController::CollectHealth(int /*value*/, engine::Transform* /*transform*/) {}

void GamePlayController::CollectLife(int /*value*/) {}

void GamePlayController::CollectMagnet() {}

void GamePlayController::CollectSpeedBoost() {}

void GamePlayController::CollectDrone() {}

void GamePlayController::KillEnemy() { ++currentEnemyKilled; }

void GamePlayController::SetCollectingCurrency() {
  if (player) player->CollectingCoin();
}

void GamePlayController::SetCollectedCurrency() {
  if (player) player->Collected();
}

bool GamePlayController::IsMagnetActive() const { return player && player->IsMagnetActive(); }

void GamePlayController::ActiveRoom(engine::CameraRooms* rooms, Callback complete) {
  bossRoom = rooms;
  if (complete) complete();
}

void GamePlayController::ExitRoom() {}

void GamePlayController::SetBossAva(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!bossAva || !sprite) return;
  bossAva->SetSprite(sprite);
  bossAva->SetNativeSize();
}

void GamePlayController::SetBossHealth(float percent, engine::Transform* /*bossTransform*/) {
  if (bossHp) bossHp->SetFillAmount(percent);
}

void GamePlayController::Reflect(engine::TypeBuilder<GamePlayController>& t) {
  t.Base<Singleton<GamePlayController>>()
      .ExecutionOrder(-300)
      .Field("pauseButton", &GamePlayController::pauseButton)
      .Field("GameDuration", &GamePlayController::GameDuration)
      .Field("timeCountText", &GamePlayController::timeCountText)
      .Field("startCountText", &GamePlayController::startCountText)
      .Field("bulletCountText", &GamePlayController::bulletCountText)
      .Field("fadeOutTime", &GamePlayController::fadeOutTime)
      .Field("fadeInTime", &GamePlayController::fadeInTime)
      .Field("fadeOutEase", &GamePlayController::fadeOutEase)
      .Field("fadeInEase", &GamePlayController::fadeInEase)
      .Field("bossGroup", &GamePlayController::bossGroup)
      .Field("bossAva", &GamePlayController::bossAva)
      .Field("bossWarning", &GamePlayController::bossWarning)
      .Field("bossHp", &GamePlayController::bossHp)
      .Field("listHPIcon", &GamePlayController::listHPIcon)
      .Field("starContainer", &GamePlayController::starContainer)
      .Field("listStarIcon", &GamePlayController::listStarIcon)
      .Field("listBoosterUI", &GamePlayController::listBoosterUI)
      .Field("magnetIcon", &GamePlayController::magnetIcon)
      .Field("speedIcon", &GamePlayController::speedIcon)
      .Field("magnetDuration", &GamePlayController::magnetDuration)
      .Field("speedDuration", &GamePlayController::speedDuration)
      .Method("OnPauseClick", &GamePlayController::OnPauseClick)
      .Method("Resume", &GamePlayController::Resume)
      .Method("TouchLeft", &GamePlayController::TouchLeft)
      .Method("TouchRight", &GamePlayController::TouchRight)
      .Method("TouchJump", &GamePlayController::TouchJump)
      .Method("HoldJump", &GamePlayController::HoldJump)
      .Method("TouchShoot", &GamePlayController::TouchShoot)
      .Method("Win", &GamePlayController::Win)
      .Method("GoToMenu", &GamePlayController::GoToMenu)
      .Method("NextLevel", &GamePlayController::NextLevel)
      .Method("Replay", &GamePlayController::Replay)
      .Method("OnCharacterDamaged", &GamePlayController::OnCharacterDamaged)
      .Method("SetCheckPoint", &GamePlayController::SetCheckPoint);
}

ENGINE_REGISTER_TYPE(GamePlayController)

}  // namespace game
