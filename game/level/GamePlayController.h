#pragma once
// The controller of a level scene. It reads the chapter and level from the scene's name, finds the
// player and the start checkpoint, shows the start banner, holds the level state that gates the
// player and the enemies, pauses and resumes the level, relays the on-screen buttons to the player
// and keeps the attempt's counters.
//
// The other jobs are parts of their own on the same object, made on creation, and the operations
// that items, enemies, rooms and popups call stay here as a thin facade over them: LevelTimer (the
// time limit and the bonus time), HudCounters (hit points, ammo, stars and the pick-ups counted into
// the attempt), PowerUps (boosters and timed power-ups), AttemptFlows (win, time-out, death,
// respawn, the attempt's result and the scene changes) and BossRoomHud (boss rooms and the boss bar).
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
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoostData.h"
#include "game/data/Currency.h"
#include "game/data/GameResult.h"
#include "game/foundation/Singleton.h"
#include "game/level/GameState.h"

namespace game {

class AttemptFlows;
class BoosterUI;
class BossRoomHud;
class CharacterController;
class CheckPoint;
class HudCounters;
class LevelTimer;
class PowerUps;

class GamePlayController final : public Singleton<GamePlayController> {
 public:
  static constexpr float DEFAULT_GAME_DURATION = 180;
  static constexpr int START_HP = 3;
  static constexpr int START_BULLET = 5;
  static constexpr int REVIVE_BUDGET = 2;
  static constexpr int MAX_STARS = 3;
  static constexpr int STANDALONE_FRAME_RATE = 240;
  static constexpr float START_COUNTDOWN = 2;
  static constexpr float BANNER_SHOW_Y = 150;
  static constexpr float BANNER_HIDE_Y = 700;
  static constexpr float BANNER_MOVE_TIME = 0.5f;
  static constexpr float BANNER_HIDE_DELAY = 1;
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* RESPAWN_TAG = "Respawn";
  static constexpr const char* MISSION_TEXT = "Mission ";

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

  // Pause holds exactly the tweens that play at that moment and Resume plays those again, so a tween
  // started in between (a hurt flash, a popup) runs on; the death hop keeps running through both.
  // Once the attempt has ended neither changes State.
  void Pause(bool ignoreTimeScale);
  void Resume();
  // The time scale the level wants when nothing else holds it: 0 behind the pause button's popup,
  // else 1. The end of a slow motion returns to it.
  float ExpectedTimeScale() const { return _pausedByButton ? 0.0f : 1.0f; }
  void PauseCountTime();
  void ResumeCountTime();
  void OnPauseClick();

  // On-screen buttons; `release` is true when the button is let go.
  void TouchLeft(bool release);
  void TouchRight(bool release);
  void TouchJump();
  void HoldJump(bool release);
  void TouchShoot();

  // The attempt's end and restart. Win runs once per attempt: a second call, or one after the
  // attempt has ended otherwise, does nothing.
  void Win();
  void Lose(bool bonusTime);
  void CharacterDie(bool lostLife);
  void Respawn();
  GameResult Result(bool win) const;
  // The stored won result paid into the record in the level (before next level or replay).
  void UpdateResult();
  void GoToMenu();
  void NextLevel();
  void Replay();
  // True once Win has run in this attempt.
  bool IsWon() const;

  // Boosters: bought from the HUD when the stock is empty, and run.
  void BuyBooster(Currency type, Callback callback);
  void OnBoosterUsed(Currency boosterType, std::function<void(float)> callback);

  // HUD counters and checkpoints.
  void OnCharacterDamaged(int currentHP);
  void SetCheckPoint(CheckPoint* checkPoint, bool playSound);

  // Pick-ups, called by the items; the transform is where the pick-up's effect starts.
  void CollectBullet(int value, engine::Transform* transform);
  void CollectCoin(int value, engine::Transform* transform);
  void CollectGem(int value, engine::Transform* transform);
  // Counts a star while fewer than 3 are held, and only then keeps its pick-up record.
  void CollectStar(int value, engine::Transform* starTransform, const std::string& id);
  bool AcceptsStar() const { return collectedStar != MAX_STARS; }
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
  void ActiveWarning(Callback complete);
  void ExitRoom();
  void SetBossAva(const std::shared_ptr<engine::Sprite>& sprite);
  void SetBossHealth(float percent, engine::Transform* bossTransform);

  // "1-01" style name of a level scene.
  static std::string LevelSceneName(int chapter, int level);
  // Chapter and level from a level scene's name; false for a name of another form.
  static bool ParseSceneName(std::string_view sceneName, int& chapter, int& level);

  static void Reflect(engine::TypeBuilder<GamePlayController>& t);

  // The parts, made on creation.
  LevelTimer& timer() const { return *_timer; }
  HudCounters& hud() const { return *_hud; }
  PowerUps& powerUps() const { return *_powerUps; }
  AttemptFlows& flows() const { return *_flows; }
  BossRoomHud& bossHud() const { return *_bossHud; }

 private:
  template <class Part>
  Part* EnsurePart();
  void ReadSceneName();
  void ShowStartBanner();
  void HideStartBanner();

  bool _sceneNameValid = false;
  // Without a data manager there is no mission table to consult.
  bool _missionKnown = true;
  bool _pausedByButton = false;
  // The tweens the last pause held, played again by Resume.
  std::vector<std::weak_ptr<engine::Tween>> _pausedTweens;
  engine::Ref<LevelTimer> _timer;
  engine::Ref<HudCounters> _hud;
  engine::Ref<PowerUps> _powerUps;
  engine::Ref<AttemptFlows> _flows;
  engine::Ref<BossRoomHud> _bossHud;
};

}  // namespace game
