/*
 * Takes a level scene from loading to play, freezes and thaws it, and passes most other calls on
 * to its parts. Awake must come first, because the part accessors dereference what it sets up.
 * Start launches Init and fills the level data that Init checks after its wait for the camera.
 * Init then runs a countdown through CountTime, whose callback calls StartGame, and that sets
 * State to Playing and starts the time limit. State ties the rest together: Update reads it for
 * held jumps, CountTime stops early on End, and the pause code leaves End untouched.
 */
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
#include "game/level/AttemptFlows.h"
#include "game/level/BoosterUI.h"
#include "game/level/BossRoomHud.h"
#include "game/level/CheckPoint.h"
#include "game/level/HudCounters.h"
#include "game/level/InGamePopups.h"
#include "game/level/LevelTimer.h"
#include "game/level/PowerUps.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {

// Succeeds only if the whole text is one decimal int. Leading zeros are fine, so "01" gives 1,
// while empty text, a leading space or plus sign, and a value too large for int all fail. With
// trailing characters, as in "1a", it returns false but has already written 1 to out, so callers
// should pass a temporary.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and start

template <class Part>
Part* GamePlayController::EnsurePart() {
  // A part already placed on the object is reused together with its authored settings; a new one
  // is added only where none exists.
  Part* part = GetComponent<Part>();
  return part != nullptr ? part : gameObject()->AddComponent<Part>();
}

void GamePlayController::Awake() {
  Singleton<GamePlayController>::Awake();
  // hud(), timer() and the other accessors dereference these references without a check, so all
  // five are filled before anything else here or in Start can use them.
  _timer = EnsurePart<LevelTimer>();
  _hud = EnsurePart<HudCounters>();
  _powerUps = EnsurePart<PowerUps>();
  _flows = EnsurePart<AttemptFlows>();
  _bossHud = EnsurePart<BossRoomHud>();
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) {
    // Without a data manager there is no boost data to take, so boostData stays empty and this
    // fixed frame rate is requested instead.
    engine::Time::SetTargetFrameRate(STANDALONE_FRAME_RATE);
  } else {
    boostData = data->boostData;
  }
  bossRoom = engine::FindObjectOfType<engine::CameraRooms>();
  if (pauseButton) {
    // The listener may outlive the controller, so it holds a Ref and tests it on each click rather
    // than capturing this.
    engine::Ref<GamePlayController> self = this;
    pauseButton->onClick.AddListener([self] {
      if (self) self->OnPauseClick();
    });
  }
  currentBullet = START_BULLET;
  // The ammo count lives in two places, here and in the data manager's currency, so both are set
  // to the same starting value.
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
    // A missing mission table and a missing entry both give null here, and either one keeps the
    // level from starting.
    const MissionInfo* mission = data->missionData ? data->missionData->FindMission(chapter, level) : nullptr;
    // The start waits for the camera, so it sees this before it goes on.
    _missionKnown = mission != nullptr;
    if (mission == nullptr) {
      engine::Debug::LogError("GamePlayController: the mission table has no chapter {} mission {}", chapter,
                              level);
    } else if (mission->isBoss && starContainer) {
      // A boss mission hides the star display; a normal mission leaves it as authored.
      starContainer->gameObject()->SetActive(false);
    }
  }
}

bool GamePlayController::ParseSceneName(std::string_view sceneName, int& chapterNumber, int& levelNumber) {
  // The split is at the first dash. "1-01" gives chapter 1 and level 1; "1-2-3" fails because the
  // second part, "2-3", does not parse to its end.
  const size_t dash = sceneName.find('-');
  if (dash == std::string_view::npos) return false;
  // Both numbers go through temporaries, so a name that fails halfway leaves the caller's chapter
  // and level unchanged.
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
  // On failure chapter and level keep their earlier values, 0 on a fresh controller, so the flag
  // and not the numbers tells whether they can be used.
  _sceneNameValid = ParseSceneName(sceneName, chapter, level);
  if (!_sceneNameValid) {
    engine::Debug::LogError("GamePlayController: scene name \"{}\" is not chapter-level (like 1-01)",
                            sceneName);
  }
}

engine::Task<> GamePlayController::Init() {
  // Shows the full limit, cut to whole seconds, before the clock runs; the clock itself starts in
  // StartGame.
  if (timeCountText) timeCountText->SetText(LevelTimer::SecondsText(static_cast<int>(GameDuration)));
  hud().ShowAmmo();
  engine::GameObject* playerObject = engine::GameObject::FindWithTag(PLAYER_TAG);
  player = playerObject != nullptr ? playerObject->GetComponent<CharacterController>() : nullptr;
  engine::GameObject* respawn = engine::GameObject::FindWithTag(RESPAWN_TAG);
  currentCheckPoint = respawn != nullptr ? respawn->GetComponent<CheckPoint>() : nullptr;

  // The code below uses the main camera without a null test, so it must not run before one exists.
  co_await engine::WaitUntil([] { return engine::Camera2D::Main() != nullptr; });

  // Returning here skips the banner and the countdown, so StartGame is not reached from here and
  // State does not become Playing through it.
  if (!player || !currentCheckPoint || !_sceneNameValid || !_missionKnown) {
    engine::Debug::LogError(
        "GamePlayController: the level cannot start: it needs a \"{}\" object with a CharacterController, a "
        "\"{}\" object with a CheckPoint, a chapter-level scene name and, with a data manager, that mission "
        "in the mission table",
        PLAYER_TAG, RESPAWN_TAG);
    co_return;
  }

  engine::Camera2D* camera = engine::Camera2D::Main();
  // Earlier targets are dropped first, which leaves the player as the one the camera follows.
  camera->RemoveAllCameraTargets();
  camera->AddCameraTarget(player->transform(), 1, 1, {});

  if (GameDataManager* data = GameDataManager::Instance()) {
    // The attempt begins with the stars already stored for this level, not with 0. With 3 stored,
    // AcceptsStar is false from the start.
    collectedStar = data->GetLevelStar(chapter, level);
    hud().ShowStoredStars(collectedStar);
  }

  ShowStartBanner();
  engine::Ref<GamePlayController> self = this;
  // No delay, no progress report and no start condition: this is a plain two-second count. The
  // handle is kept in countTime, and the callback checks its Ref because it runs frames later.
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
    // The loop walks a copy, so it stays valid even if using a booster changes boostStart.
    const std::vector<Currency> chosen = data->boostStart;
    for (Currency type : chosen) {
      for (const engine::Ref<BoosterUI>& booster : listBoosterUI) {
        if (booster && booster->boostType == type) {
          booster->UseBooster();
          // Each chosen entry uses the first HUD slot of its type and no further one. A type with
          // no slot in listBoosterUI is passed over.
          break;
        }
      }
    }
  }
  // The chosen boosters have been used by now, while State was not yet Playing. State changes
  // before the time limit starts because it gates the level's timers.
  State = GameState::Playing;
  timer().StartTimeLimit();
}

engine::Routine GamePlayController::CountTime(float duration, float delay,
                                              std::function<void(float)> onCounting, Callback callback,
                                              std::function<bool()> waitUntil) {
  // The condition is waited for first, then the delay, and only then does counting begin. State is
  // not looked at during these two waits, so an End that falls in them takes effect at the first
  // check of the loop.
  if (waitUntil) co_await engine::Scheduler::WaitUntil(waitUntil);
  co_await engine::Scheduler::WaitForSeconds(delay);
  float t = 0;
  while (true) {
    // The check comes before the addition: the last report may pass `duration`, and the callback
    // follows one frame later.
    if (t >= duration || State == GameState::End) {
      // The callback also runs when the attempt ends early, so it does not prove that the full
      // duration has passed. A duration of 0 calls it on the first pass, with no report at all.
      if (callback) callback();
      co_return;
    }
    // With duration 2 and frames of 0.3 seconds, the reports run 0.3, 0.6 and so on up to 2.1 on
    // the seventh pass, and the eighth pass calls the callback. A receiver that turns the value
    // into a fraction must allow for more than 1.
    t += engine::Time::deltaTime();
    if (onCounting) onCounting(t);
    co_await engine::Scheduler::NextFrame();
  }
}

void GamePlayController::ShowStartBanner() {
  if (!startCountText) return;
  startCountText->SetText("");
  engine::Tweens::LocalMoveY(startCountText->transform(), BANNER_SHOW_Y, BANNER_MOVE_TIME);
  // The level is shown without padding, so scene "1-03" reads "Mission 3".
  startCountText->SetText(MISSION_TEXT + std::to_string(level));
}

void GamePlayController::HideStartBanner() {
  if (!startCountText) return;
  // The completion step needs only the banner object, so it holds that and not the controller.
  engine::Ref<engine::GameObject> banner = startCountText->gameObject();
  // StartGame follows straight after this call, so the banner stays for the first second of play,
  // slides out in half a second and is then switched off.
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

// The touch relays do not look at State; any gating of movement is left to the player.
void GamePlayController::TouchLeft(bool release) {
  if (player) player->MoveLeft(release);
}

void GamePlayController::TouchRight(bool release) {
  if (player) player->MoveRight(release);
}

void GamePlayController::TouchJump() {
  if (player) player->Jump();
}

// Only a flag is set here. Update turns it into a Jump call on every frame while State is Playing,
// so a button held through a pause works again after Resume.
void GamePlayController::HoldJump(bool release) { holdJump = !release; }

void GamePlayController::TouchShoot() { hud().Shoot(); }

// ---------------------------------------------------------------------------------------------
// Pause

void GamePlayController::Pause(bool ignoreTimeScale) {
  if (State != GameState::End) State = GameState::Pause;
  // The last call decides: a Pause(true) after a Pause(false) clears this flag and puts the time
  // scale back to 1.
  _pausedByButton = !ignoreTimeScale;
  // A second pause before a resume adds what has started playing since.
  const std::vector<std::weak_ptr<engine::Tween>> paused = engine::Tweens::PauseAllPlaying();
  // The list holds weak pointers, so a tween that is released meanwhile is not kept alive by the
  // pause.
  _pausedTweens.insert(_pausedTweens.end(), paused.begin(), paused.end());
  // With ignoreTimeScale the clock keeps running, and the level is held by State, the paused
  // tweens and the paused scheduler alone.
  engine::Time::SetTimeScale(ignoreTimeScale ? 1.0f : 0.0f);
  PauseCountTime();
}

// Pauses are not counted: one Resume undoes however many came before. After End it still restarts
// tweens, clock and scheduler, and only State stays as it is.
void GamePlayController::Resume() {
  if (State != GameState::End) State = GameState::Playing;
  _pausedByButton = false;
  engine::Tweens::PlayPaused(_pausedTweens);
  // Cleared so that the next Resume does not play tweens from an earlier pause.
  _pausedTweens.clear();
  engine::Time::SetTimeScale(1);
  ResumeCountTime();
}

// This stops the scheduler as a whole, not just the routine in countTime.
void GamePlayController::PauseCountTime() { engine::Scheduler::PauseAll(); }

void GamePlayController::ResumeCountTime() { engine::Scheduler::ResumeAll(); }

void GamePlayController::OnPauseClick() {
  if (State == GameState::End) return;
  // The pause comes before the popup is shown, so tweens the popup starts are not among those
  // held.
  Pause(false);
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) {
    engine::Debug::LogWarning("GamePlayController: no PopupInGameController in the scene; resuming");
    // With no popup there would be no button to leave the pause, and the level would stay at time
    // scale 0.
    Resume();
    return;
  }
  engine::Ref<GamePlayController> self = this;
  popups->ShowSetting(
      [self] {
        if (self) self->flows().ExitFromPause(false);
      },
      [self] {
        if (self) self->Resume();
      },
      [self] {
        if (self) self->flows().ExitFromPause(true);
      });
}

// ---------------------------------------------------------------------------------------------
// The attempt's end and restart (AttemptFlows)

void GamePlayController::Win() { flows().Win(); }

void GamePlayController::Lose(bool bonusTime) { flows().Lose(bonusTime); }

void GamePlayController::CharacterDie(bool lostLife) { flows().CharacterDie(lostLife); }

void GamePlayController::Respawn() { flows().Respawn(); }

GameResult GamePlayController::Result(bool win) const { return flows().Result(win); }

void GamePlayController::UpdateResult() { flows().UpdateResult(); }

void GamePlayController::GoToMenu() { flows().GoToMenu(); }

void GamePlayController::NextLevel() { flows().NextLevel(); }

void GamePlayController::Replay() { flows().Replay(); }

bool GamePlayController::IsWon() const { return flows().won(); }

// Builds the form that ParseSceneName reads: chapter 1 and level 1 give "1-01", chapter 2 and
// level 12 give "2-12". Only the level is padded.
std::string GamePlayController::LevelSceneName(int chapterNumber, int levelNumber) {
  std::string levelText = std::to_string(levelNumber);
  if (levelNumber <= 9) levelText = "0" + levelText;
  return std::to_string(chapterNumber) + "-" + levelText;
}

// ---------------------------------------------------------------------------------------------
// Boosters and power-ups (PowerUps)

void GamePlayController::BuyBooster(Currency type, Callback callback) {
  powerUps().Buy(type, std::move(callback));
}

void GamePlayController::OnBoosterUsed(Currency boosterType, std::function<void(float)> callback) {
  powerUps().Use(boosterType, std::move(callback));
}

void GamePlayController::CollectMagnet() { powerUps().CollectMagnet(); }

void GamePlayController::CollectSpeedBoost() { powerUps().CollectSpeedBoost(); }

void GamePlayController::CollectDrone() {}

// ---------------------------------------------------------------------------------------------
// HUD counters and checkpoints (HudCounters)

void GamePlayController::OnCharacterDamaged(int currentHP) { hud().ShowHitPoints(currentHP); }

// The newest call wins with no comparison of progress, so touching an earlier checkpoint again
// makes that one current.
void GamePlayController::SetCheckPoint(CheckPoint* checkPoint, bool /*playSound*/) {
  currentCheckPoint = checkPoint;
}

void GamePlayController::CollectBullet(int value, engine::Transform* /*transform*/) { hud().AddAmmo(value); }

// Coins, like gems, are only added to the attempt's counter here; the data manager is not told.
void GamePlayController::CollectCoin(int value, engine::Transform* /*transform*/) { collectedCoin += value; }

void GamePlayController::CollectGem(int value, engine::Transform* /*transform*/) { collectedGem += value; }

void GamePlayController::CollectStar(int value, engine::Transform* starTransform, const std::string& id) {
  hud().AddStar(value, starTransform, id);
}

// The player and the HUD are told separately, and the HUD call runs even when there is no player.
void GamePlayController::CollectHealth(int value, engine::Transform* /*transform*/) {
  if (player) player->Heal(value);
  hud().Heal(value);
}

void GamePlayController::CollectLife(int value) {
  // Unlike coins, a life goes straight to the data manager and not into an attempt counter.
  // Without a data manager it is dropped.
  if (GameDataManager* data = GameDataManager::Instance()) data->UpdateCurrency(Currency::Life, value);
}

void GamePlayController::KillEnemy() { ++currentEnemyKilled; }

void GamePlayController::SetCollectingCurrency() {
  if (player) player->CollectingCoin();
}

void GamePlayController::SetCollectedCurrency() {
  if (player) player->Collected();
}

// Without a player the answer is false, so callers need no check of their own.
bool GamePlayController::IsMagnetActive() const { return player && player->IsMagnetActive(); }

// ---------------------------------------------------------------------------------------------
// Boss rooms (BossRoomHud)

void GamePlayController::ActiveRoom(engine::CameraRooms* rooms, Callback complete) {
  bossHud().ActiveRoom(rooms, std::move(complete));
}

void GamePlayController::ActiveWarning(Callback complete) { bossHud().ActiveWarning(std::move(complete)); }

void GamePlayController::ExitRoom() { bossHud().ExitRoom(); }

void GamePlayController::SetBossAva(const std::shared_ptr<engine::Sprite>& sprite) {
  bossHud().SetBossAva(sprite);
}

// The value is handed on as given, without clamping.
void GamePlayController::SetBossHealth(float percent, engine::Transform* /*bossTransform*/) {
  bossHud().SetBossHealth(percent);
}

void GamePlayController::Reflect(engine::TypeBuilder<GamePlayController>& t) {
  // The strings are the registered names and are separate from the C++ names, so renaming a member
  // does not rename its entry. State and the run-time counters are not listed. The negative
  // execution order is what puts this Update ahead of the player's.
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
      .Method("SetCheckPoint", &GamePlayController::SetCheckPoint)
      .Method("ExitRoom", &GamePlayController::ExitRoom);
}

ENGINE_REGISTER_TYPE(GamePlayController)

}  // namespace game
