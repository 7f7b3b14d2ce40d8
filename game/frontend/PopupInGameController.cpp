#include "game/frontend/PopupInGameController.h"

#include "engine/core/Debug.h"
#include "game/frontend/popups/PopupBuyBooster.h"
#include "game/frontend/popups/PopupLose.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "game/frontend/popups/PopupSetting.h"
#include "game/frontend/popups/PopupWin.h"

namespace game {

void PopupInGameController::Awake() {
  Singleton<PopupInGameController>::Awake();
  if (Instance() != this) return;
  _controller = GetComponent<PopupController>();
  Register();
}

void PopupInGameController::OnDestroy() { Unregister(); }

void PopupInGameController::ShowSetting(Callback home, Callback resume, Callback replay) {
  if (!popupSetting) {
    engine::Debug::LogWarning("PopupInGameController: popupSetting is not set in the scene");
    return;
  }
  popupSetting->gameObject()->SetActive(true);
  popupSetting->Init(std::move(home), std::move(resume), std::move(replay));
  popupSetting->Show(_controller.get());
}

void PopupInGameController::ShowBuyBoost(Currency type, Callback onBuy, Callback onClose) {
  if (!popupBuyBooster) {
    engine::Debug::LogWarning("PopupInGameController: popupBuyBooster is not set in the scene");
    return;
  }
  popupBuyBooster->gameObject()->SetActive(true);
  popupBuyBooster->Init(type, std::move(onBuy), std::move(onClose));
  popupBuyBooster->Show(_controller.get());
}

void PopupInGameController::ShowNotEnough(Currency type, Callback callback) {
  if (!popupNotEnough) {
    engine::Debug::LogWarning("PopupInGameController: popupNotEnough is not set in the scene");
    return;
  }
  popupNotEnough->gameObject()->SetActive(true);
  popupNotEnough->Init(type, true, std::move(callback));
  popupNotEnough->Show(_controller.get());
}

void PopupInGameController::ShowRevive(const std::string& level, bool bonusTime, bool canRevive,
                                       Callback home, Callback revive, Callback replay) {
  if (!popupLose) {
    engine::Debug::LogWarning("PopupInGameController: popupLose is not set in the scene");
    return;
  }
  popupLose->gameObject()->SetActive(true);
  popupLose->Init(level, bonusTime, canRevive, std::move(home), std::move(revive), std::move(replay));
  popupLose->Show(_controller.get());
}

void PopupInGameController::ShowWin(Callback home, Callback next, Callback replay, Callback doubleReward,
                                    bool canNextLevel) {
  if (!popupWin) {
    engine::Debug::LogWarning("PopupInGameController: popupWin is not set in the scene");
    return;
  }
  popupWin->gameObject()->SetActive(true);
  // The popup lists replay before next.
  popupWin->Init(std::move(home), std::move(replay), std::move(next), std::move(doubleReward), canNextLevel);
  popupWin->Show(_controller.get());
}

void PopupInGameController::Reflect(engine::TypeBuilder<PopupInGameController>& t) {
  t.Base<Singleton<PopupInGameController>>()
      .Field("popupSetting", &PopupInGameController::popupSetting)
      .Field("popupLose", &PopupInGameController::popupLose)
      .Field("popupWin", &PopupInGameController::popupWin)
      .Field("popupBuyBooster", &PopupInGameController::popupBuyBooster)
      .Field("popupNotEnough", &PopupInGameController::popupNotEnough);
}

ENGINE_REGISTER_TYPE(PopupInGameController)

}  // namespace game
