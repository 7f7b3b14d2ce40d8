#pragma once
// The level's popup facade, registered as the level's InGamePopups while it is awake. Each popup here is a
// plain panel whose buttons are children named "Home", "Resume", "Replay", "Revive" and "Next": showing it
// activates the panel and wires each present button to hide the panel and run the caller's action.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/Singleton.h"
#include "game/level/InGamePopups.h"

namespace game {

class PopupInGameController final : public Singleton<PopupInGameController>, public InGamePopups {
 public:
  using Callback = InGamePopups::Callback;

  engine::Ref<engine::GameObject> popupSetting;
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<engine::GameObject> popupWin;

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
};

}  // namespace game
