/*
 * Turns the level's popup requests into scene objects and hands the caller's actions to them.
 * Settings goes through Open and Wire, which attach the actions to the panel's buttons directly,
 * while the win and lose popups receive theirs through Init. A popup that is unset in the scene
 * produces a warning instead of an opening.
 */
#include "game/frontend/PopupInGameController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/frontend/popups/PopupLose.h"
#include "game/frontend/popups/PopupWin.h"

namespace game {

void PopupInGameController::Awake() {
  Singleton<PopupInGameController>::Awake();
  // Looked up once here and passed to each Show as the stack to open on.
  _controller = GetComponent<PopupController>();
  if (Instance() == this) Register();
}

void PopupInGameController::OnDestroy() { Unregister(); }

void PopupInGameController::Open(engine::GameObject* panel) {
  if (panel == nullptr) {
    engine::Debug::LogWarning("PopupInGameController: popup is not set in the scene");
    return;
  }
  panel->SetActive(true);
}

// A missing panel, child or Button component is skipped silently, so a panel may leave out any of
// the buttons.
void PopupInGameController::Wire(engine::GameObject* panel, const char* buttonName, Callback action,
                                 bool visible) {
  if (panel == nullptr) return;
  engine::Transform* child = panel->transform()->Find(buttonName);
  engine::Button* button = child != nullptr ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return;
  button->gameObject()->SetActive(visible);
  // The panel is reused, so without this a second opening would also run the first opening's
  // actions.
  button->onClick.RemoveAllListeners();
  engine::Ref<engine::GameObject> owner = panel;
  button->onClick.AddListener([owner, action] {
    // Hides first and acts second, so an action that opens the panel again is not undone.
    if (owner) owner->SetActive(false);
    if (action) action();
  });
}

// An unset panel is passed on as null: Open logs it once and the Wire calls return early.
void PopupInGameController::ShowSetting(Callback home, Callback resume, Callback replay) {
  engine::GameObject* panel = popupSetting.get();
  Open(panel);
  Wire(panel, "Home", std::move(home));
  Wire(panel, "Resume", std::move(resume));
  Wire(panel, "Replay", std::move(replay));
}

// If the popup is unset, none of the three actions runs.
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

void PopupInGameController::ShowBuyBoost(Currency /*type*/, Callback /*onBuy*/, Callback onClose) {
  engine::Debug::LogWarning("PopupInGameController: the buy-booster popup is not in this scene");
  // Closing is reported at once, so a caller waiting for it can go on.
  if (onClose) onClose();
}

void PopupInGameController::Reflect(engine::TypeBuilder<PopupInGameController>& t) {
  t.Base<Singleton<PopupInGameController>>()
      .Field("popupSetting", &PopupInGameController::popupSetting)
      .Field("popupLose", &PopupInGameController::popupLose)
      .Field("popupWin", &PopupInGameController::popupWin);
}

ENGINE_REGISTER_TYPE(PopupInGameController)

}  // namespace game
