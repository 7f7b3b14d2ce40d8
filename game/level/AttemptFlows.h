#pragma once
// How an attempt ends, restarts and is counted: the win at the exit gate, the time running out, the
// player's death with a respawn at the current checkpoint within the respawn budget, the revive
// popup, the exits from the pause, death and time-out popups, the attempt's result stored for the
// menu (and paid into the record in the level before the next level or a replay), and the scene
// changes.
//
// The flows are not cancelled by pauses or popups; they end with their scene. Once the attempt has
// ended (State End) a flow that wakes from a wait does nothing more: no popup, no respawn, no pause.
// The win runs once, and an exit never replaces a stored win with a loss.

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "game/data/GameResult.h"

namespace game {

class GamePlayController;

class AttemptFlows final : public engine::Component {
 public:
  static constexpr float LOSE_DELAY = 1;
  static constexpr float DIE_RESPAWN_DELAY = 1.5f;
  static constexpr float RESPAWN_DELAY = 1.5f;
  static constexpr float RESPAWN_PROTECTION = 2;
  static constexpr float WIN_POPUP_DELAY = 3;
  static constexpr const char* MENU_SCENE = "Menu";

  engine::Task<> Win();
  engine::Task<> Lose(bool bonusTime);
  engine::Task<> CharacterDie(bool lostLife);
  engine::Task<> Respawn();
  GameResult Result(bool win) const;
  void UpdateResult();
  void GoToMenu();
  void NextLevel();
  void Replay();
  // Home or replay from the pause popup.
  void ExitFromPause(bool replay);
  // Home or replay from the death popups (fromTimeOut false) or the time-out popup.
  void ExitFromLoss(bool replay, bool fromTimeOut);

  bool won() const { return _won; }

  static void Reflect(engine::TypeBuilder<AttemptFlows>& t) { t.Base<engine::Component>(); }

 private:
  GamePlayController* Level() const;
  bool Ended() const;
  // With a data manager: a life off (unless guarded and infinite life runs) and the refill wait begun.
  void TakeLife(bool guarded);
  void ForgetCollectedStars();
  void StoreResult(const GameResult& result);
  void LoadLevelScene(const std::string& sceneName);
  bool CanNextLevel() const;
  void ShowWinPopup();
  void DoubleReward();

  bool _won = false;
};

}  // namespace game
