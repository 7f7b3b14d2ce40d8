#pragma once
// The popup of a lost attempt: opened when the time has run out (offering more time) or when the
// player died without an automatic respawn (offering a revive, or no offer once the respawns are
// spent). The offer runs only when its rewarded ad is earned; home and replay go through the
// interstitial request. Replay shows only while lives remain or infinite life runs. A button acts once
// per opening.

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupLose final : public BasePopup {
 public:
  using Callback = std::function<void()>;

  static constexpr float LOSE_JINGLE_DELAY = 1;
  static constexpr const char* MORE_TIME_TEXT = "More Time";
  static constexpr const char* REVIVE_TEXT = "Revive";
  static constexpr const char* BONUS_TIME_LOCATION = "revive_bonusTime";
  static constexpr const char* REVIVE_LOCATION = "revive";

  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Text> reviveText;
  bool bonusTime = false;

  void Awake() override;

  engine::Task<> Init(std::string level, bool bonusTime, bool canRevive, Callback home, Callback revive,
                      Callback replay);

  void OnReviveButtonClick();
  void OnHomeButtonClick();
  void OnReplayButtonClick();

  const std::string& currentLevel() const { return _currentLevel; }

  static void Reflect(engine::TypeBuilder<PopupLose>& t);

 private:
  bool TakeAction();
  void Leave(const Callback& action);

  Callback _homeAction;
  Callback _replayAction;
  Callback _reviveAction;
  std::string _currentLevel;
  bool _acted = false;
};

}  // namespace game
