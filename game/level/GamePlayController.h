#pragma once
// The controller of a level scene. It reads the chapter and level from the scene's name, finds the
// player and the start checkpoint, shows the start banner, runs the time limit, holds the level
// state that gates the player and the enemies, pauses and resumes the level, relays the on-screen
// buttons to the player and keeps the attempt's counters.
//
// It updates before the player's facade and motor in every frame, so a held jump reaches the motor
// in the frame it is read.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/camera/CameraRooms.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoostData.h"
#include "game/data/GameResult.h"
#include "game/foundation/Singleton.h"
#include "game/level/GameState.h"

namespace game {

class BoosterUI;
class CharacterController;
class CheckPoint;

class GamePlayController final : public Singleton<GamePlayController> {
 public:
  static constexpr float DEFAULT_GAME_DURATION = 180;
  static constexpr int START_HP = 3;
  static constexpr int START_BULLET = 5;
  static constexpr int REVIVE_BUDGET = 2;
  static constexpr int STANDALONE_FRAME_RATE = 240;
  static constexpr float START_COUNTDOWN = 2;
  static constexpr float BANNER_SHOW_Y = 150;
  static constexpr float BANNER_HIDE_Y = 700;
  static constexpr float BANNER_MOVE_TIME = 0.5f;
  static constexpr float BANNER_HIDE_DELAY = 1;
  static constexpr float LOSE_DELAY = 1;
  static constexpr float BONUS_TIME = 60;
  static constexpr float DIE_RESPAWN_DELAY = 1.5f;
  static constexpr float RESPAWN_DELAY = 1.5f;
  static constexpr float RESPAWN_PROTECTION = 2;
  static constexpr float WIN_POPUP_DELAY = 3;
  // How long the loading overlay stays up when the level leaves for another scene.
  static constexpr float SCENE_LOAD_SECONDS = 2;
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* RESPAWN_TAG = "Respawn";
  static constexpr const char* MENU_SCENE = "Menu";
  static constexpr const char* MISSION_TEXT = "Mission ";
  static constexpr const char* SECONDS_SUFFIX = "s";

  using Callback = std::function<void()>;

  // Authored.
  engine::Ref<engine::Button> pauseButton;
  float GameDuration = DEFAULT_GAME_DURATION;
  GameState State = GameState::None;
  engine::Ref<engine::Text> timeCountText;
  engine::Ref<engine::Text> startCountText;
  engine::Ref<engine::Text> bulletCountText;
  float fadeOutTime = 0;
  float fadeInTime = 0;
  engine::Ease fadeOutEase = engine::Ease::Linear;
  engine::Ease fadeInEase = engine::Ease::Linear;
  engine::Ref<engine::GameObject> bossGroup;
  engine::Ref<engine::Image> bossAva;
  engine::Ref<engine::CanvasGroup> bossWarning;
  engine::Ref<engine::Image> bossHp;
  std::vector<engine::Ref<engine::GameObject>> listHPIcon;
  engine::Ref<engine::CanvasGroup> starContainer;
  std::vector<engine::Ref<engine::GameObject>> listStarIcon;
  std::vector<engine::Ref<BoosterUI>> listBoosterUI;
  engine::Ref<engine::GameObject> magnetIcon;
  engine::Ref<engine::GameObject> speedIcon;
  engine::Ref<engine::Image> magnetDuration;
  engine::Ref<engine::Image> speedDuration;

  // Run time.
  engine::Action<> playerRevive;
  engine::Ref<CharacterController> player;
  engine::Ref<engine::CameraRooms> bossRoom;
  std::shared_ptr<BoostData> boostData;
  engine::Ref<CheckPoint> currentCheckPoint;
  engine::Scheduler::Handle countTime;
  std::vector<std::string> starCollectedID;
  int chapter = 0;
  int level = 0;
  int collectedCoin = 0;
  int collectedGem = 0;
  int collectedStar = 0;
  int currentEnemyKilled = 0;
  int currentHp = START_HP;
  int currentBullet = START_BULLET;
  int countPlayDuration = 0;
  int countRevive = REVIVE_BUDGET;
  bool holdJump = false;
  bool activeInfiniteBullet = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Task<> Init();
  void StartGame();
  // A routine for the scheduler: the caller starts it and keeps the handle.
  engine::Routine CountTime(float duration, float delay, std::function<void(float)> onCounting,
                            Callback callback, std::function<bool()> waitUntil);

  void Pause(bool ignoreTimeScale);
  void Resume();
  void PauseCountTime();
  void ResumeCountTime();
  void OnPauseClick();

  // On-screen buttons; `release` is true when the button is let go.
  void TouchLeft(bool release);
  void TouchRight(bool release);
  void TouchJump();
  void HoldJump(bool release);
  void TouchShoot();

  // The attempt's end and restart.
  engine::Task<> Win();
  engine::Task<> Lose(bool bonusTime);
  engine::Task<> CharacterDie(bool lostLife);
  engine::Task<> Respawn();
  GameResult Result(bool win) const;
  void GoToMenu();
  void NextLevel();
  void Replay();

  // HUD counters and checkpoints.
  void OnCharacterDamaged(int currentHP);
  void SetCheckPoint(CheckPoint* checkPoint, bool playSound);

  // Pick-ups, called by the items; the transform is where the pick-up's effect starts.
  void CollectBullet(int value, engine::Transform* transform);
  void CollectCoin(int value, engine::Transform* transform);
  void CollectGem(int value, engine::Transform* transform);
  void CollectStar(int value, engine::Transform* starTransform, const std::string& id);
  void CollectHealth(int value, engine::Transform* transform);
  void CollectLife(int value);
  void CollectMagnet();
  void CollectSpeedBoost();
  void CollectDrone();
  // Called by a dying enemy while the player lives.
  void KillEnemy();
  // Coin magnet relays for flying coins.
  void SetCollectingCurrency();
  void SetCollectedCurrency();
  bool IsMagnetActive() const;

  // Boss rooms and the boss health bar.
  void ActiveRoom(engine::CameraRooms* rooms, Callback complete);
  void ExitRoom();
  void SetBossAva(const std::shared_ptr<engine::Sprite>& sprite);
  void SetBossHealth(float percent, engine::Transform* bossTransform);

  // "1-01" style name of a level scene.
  static std::string LevelSceneName(int chapter, int level);
  // Chapter and level from a level scene's name; false for a name of another form.
  static bool ParseSceneName(std::string_view sceneName, int& chapter, int& level);

  static void Reflect(engine::TypeBuilder<GamePlayController>& t);

 private:
  void ReadSceneName();
  void ShowStartBanner();
  void HideStartBanner();
  void ShowBulletCount();
  void ExitFromPause(bool replay);
  // Home or replay from the death or time-out popup.
  void ExitFromLoss(bool replay, bool fromTimeOut);
  void StartBonusTime();
  // With a data manager: a life off (unless guarded and infinite life runs) and the refill wait begun.
  void TakeLife(bool guarded);
  void ForgetCollectedStars();
  void StoreResult(const GameResult& result);
  void LoadLevelScene(const std::string& sceneName);

  bool _sceneNameValid = false;
  // Without a data manager there is no mission table to consult.
  bool _missionKnown = true;
};

}  // namespace game
