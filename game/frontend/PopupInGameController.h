#pragma once
// The level's popup facade, registered as the level's InGamePopups while it is awake. The win and lose
// popups open in three steps: activate, Init with this opening's data and actions, then Show on the
// scene's popup stack (the PopupController on the same object). The settings popup is a plain panel
// whose buttons are children named "Home", "Resume" and "Replay": showing it activates the panel and
// wires each present button to hide the panel and run the caller's action.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/Singleton.h"
#include "game/level/InGamePopups.h"

namespace game {

class PopupLose;
class PopupWin;

class PopupInGameController final : public Singleton<PopupInGameController>, public InGamePopups {
 public:
  using Callback = InGamePopups::Callback;

  engine::Ref<engine::GameObject> popupSetting;
  engine::Ref<PopupLose> popupLose;
  engine::Ref<PopupWin> popupWin;

  void Awake() override;
  void OnDestroy() override;

  void ShowSetting(Callback home, Callback resume, Callback replay) override;
  void ShowRevive(const std::string& level, bool bonusTime, bool canRevive, Callback home, Callback revive,
                  Callback replay) override;
  void ShowWin(Callback home, Callback next, Callback replay, Callback doubleReward,
               bool canNextLevel) override;
  void ShowBuyBoost(Currency type, Callback onBuy, Callback onClose) override;

  static void Reflect(engine::TypeBuilder<PopupInGameController>& t);

 private:
  void Open(engine::GameObject* panel);
  void Wire(engine::GameObject* panel, const char* buttonName, Callback action, bool visible = true);

  engine::Ref<PopupController> _controller;
};

}  // namespace game
