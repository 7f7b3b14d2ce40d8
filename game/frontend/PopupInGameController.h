#pragma once
// The level's popup facade, registered as the level's InGamePopups while it is awake. Every opening
// activates the popup, initialises it with this opening's data and actions, then shows it on the
// scene's popup stack (the PopupController on the same object).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/Currency.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/Singleton.h"
#include "game/level/InGamePopups.h"

namespace game {

class PopupSetting;
class PopupLose;
class PopupWin;
class PopupBuyBooster;
class PopupNotEnough;

class PopupInGameController final : public Singleton<PopupInGameController>, public InGamePopups {
 public:
  using Callback = InGamePopups::Callback;

  engine::Ref<PopupSetting> popupSetting;
  engine::Ref<PopupLose> popupLose;
  engine::Ref<PopupWin> popupWin;
  engine::Ref<PopupBuyBooster> popupBuyBooster;
  engine::Ref<PopupNotEnough> popupNotEnough;

  void Awake() override;
  void OnDestroy() override;

  void ShowSetting(Callback home, Callback resume, Callback replay) override;
  void ShowRevive(const std::string& level, bool bonusTime, bool canRevive, Callback home, Callback revive,
                  Callback replay) override;
  void ShowWin(Callback home, Callback next, Callback replay, Callback doubleReward,
               bool canNextLevel) override;
  void ShowBuyBoost(Currency type, Callback onBuy, Callback onClose) override;
  void ShowNotEnough(Currency type, Callback callback);

  static void Reflect(engine::TypeBuilder<PopupInGameController>& t);

 private:
  engine::Ref<PopupController> _controller;
};

}  // namespace game
