#pragma once
// The popup of a won level: the stars, coins, kills and time left of the stored result, a coin bonus
// for the kills and the time left that counts up and is then added to the stored result, and home,
// next level, replay and a doubled reward for a rewarded ad.
//
// Every button first finishes the bonus count (and stores it) if it still runs, so the bonus is paid
// exactly once and before the level controller's action reads the stored result; a button acts once
// per opening.

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameResult.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupWin final : public BasePopup {
 public:
  using Callback = std::function<void()>;

  static constexpr float STAR_JINGLE_DELAY = 0.5f;
  static constexpr float COUNT_TIME = 1.5f;
  static constexpr float TIME_BONUS_OFFSET = 0.2f;
  static constexpr const char* DOUBLE_REWARD_LOCATION = "double_reward";

  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> doubleRewardButton;
  engine::Ref<engine::Transform> complete;
  engine::Ref<engine::Transform> totalObj;
  std::vector<engine::Ref<engine::GameObject>> star;
  engine::Ref<engine::Text> coinEarnTxt;
  engine::Ref<engine::Text> enemyKillTxt;
  engine::Ref<engine::Text> timeLeftTxt;
  engine::Ref<engine::Text> totalTxt;
  engine::Ref<engine::Text> enemyKillBonusTxt;
  engine::Ref<engine::Text> timeLeftBonusTxt;

  void Awake() override;

  engine::Task<> Init(Callback home, Callback replay, Callback next, Callback doubleReward,
                      bool canNextLevel);

  void OnHomeButtonClick();
  void OnReplayButtonClick();
  void OnNextButtonClick();
  void OnDoubleRewardButtonClick();
  // Ends a running bonus count at its final figures and stores the bonus; nothing when it is stored.
  void CompleteBonus();

  int bonusE() const { return _bonusE; }
  int bonusT() const { return _bonusT; }
  bool bonusStored() const { return _bonusStored; }

  static void Reflect(engine::TypeBuilder<PopupWin>& t);

 private:
  bool TakeAction();
  void ComputeBonus();
  void StoreBonus();
  static void ShowPlus(const engine::Ref<engine::Text>& text, float value);

  Callback _homeAction;
  Callback _replayAction;
  Callback _nextAction;
  Callback _doubleRewardAction;
  // The stored last result as read at the opening; the bonus is added to it and stored again.
  std::optional<GameResult> _result;
  std::shared_ptr<engine::Sequence> _count;
  int _bonusE = 0;
  int _bonusT = 0;
  bool _bonusStored = true;
  bool _acted = false;
};

}  // namespace game
