#include "game/frontend/PopupInGameController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/frontend/popups/PopupBuyBooster.h"
#include "game/frontend/popups/PopupNotEnough.h"
#include "game/frontend/popups/PopupSetting.h"

namespace game {

void PopupInGameController::Awake() {
  Singleton<PopupInGameController>::Awake();
  if (Instance() != this) return;
  _controller = GetComponent<PopupController>();
  Register();
}

void PopupInGameController::OnDestroy() { Unregister(); }

void PopupInGameController::Open(engine::GameObject* panel) {
  if (panel == nullptr) {
    engine::Debug::LogWarning("PopupInGameController: popup is not set in the scene");
    return;
  }
  panel->SetActive(true);
}

void PopupInGameController::Wire(engine::GameObject* panel, const char* buttonName, Callback action,
                                 bool visible) {
  if (panel == nullptr) return;
  engine::Transform* child = panel->transform()->Find(buttonName);
  engine::Button* button = child != nullptr ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return;
  button->gameObject()->SetActive(visible);
  button->onClick.RemoveAllListeners();
  engine::Ref<engine::GameObject> owner = panel;
  button->onClick.AddListener([owner, action] {
    if (owner) owner->SetActive(false);
    if (action) action();
  });
}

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
  engine::Debug::Log("PopupInGameController: revive popup for {} ({})", level,
                     bonusTime ? "More Time" : "Revive");
  engine::GameObject* panel = popupLose.get();
  Open(panel);
  Wire(panel, "Home", std::move(home));
  Wire(panel, "Revive", std::move(revive), canRevive);
  Wire(panel, "Replay", std::move(replay));
}

void PopupInGameController::ShowWin(Callback home, Callback next, Callback replay, Callback /*doubleReward*/,
                                    bool canNextLevel) {
  engine::GameObject* panel = popupWin.get();
  Open(panel);
  Wire(panel, "Home", std::move(home));
  Wire(panel, "Next", std::move(next), canNextLevel);
  Wire(panel, "Replay", std::move(replay));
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
