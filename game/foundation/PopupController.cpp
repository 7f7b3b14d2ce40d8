/*
 * Keeps the popup stack that BasePopup drives: Show pushes through CalculatingSortingOrder and
 * Close pops through ReleaseStack. Depth alone sets the sorting order, so pushes and pops must
 * stay paired for the orders to match what is on screen.
 */
#include "game/foundation/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/BasePopup.h"
#include "game/foundation/SingletonRegistry.h"

namespace game {

PopupController* PopupController::Instance() { return SingletonRegistry<PopupController>::Instance(); }

void PopupController::Awake() {
  SingletonRegistry<PopupController>::Register(this, SingletonPolicy::KeepNewest);
  _stackPopup.clear();
}

int PopupController::CalculatingSortingOrder(BasePopup* basePopup) {
  _stackPopup.push_back(basePopup);
  return ORDER_STEP * static_cast<int>(_stackPopup.size());
}

void PopupController::ReleaseStack() {
  if (_stackPopup.empty()) return;
  // The popup may be gone already; its entry is still popped below, so the depth stays right.
  if (BasePopup* closing = _stackPopup.back().get()) {
    closing->SetSortingOrder(ORDER_STEP * static_cast<int>(_stackPopup.size()) - 1);
  }
  _stackPopup.pop_back();
}

void PopupController::OutSideClick() {
  if (_stackPopup.empty()) return;
  BasePopup* popup = _stackPopup.back().get();
  if (popup != nullptr && popup->isOpen()) {
    // Close calls ReleaseStack itself, so popping here as well would remove two entries.
    popup->Close();
  } else {
    // A stale entry: its object is gone, or its popup was pushed twice and has closed already.
    ReleaseStack();
  }
}

void PopupController::LockScene(bool /*active*/) {}

void PopupController::ShowToast(const std::string& description) {
  if (!toast) return;
  // The toast's object is activated before it receives its text.
  toast->gameObject()->SetActive(true);
  toast->Initialized(description);
}

void PopupController::Reflect(engine::TypeBuilder<PopupController>& t) {
  t.Base<engine::Component>()
      .Field("toast", &PopupController::toast)
      .Method("OutSideClick", &PopupController::OutSideClick)
      .Method("ShowToast", &PopupController::ShowToast);
}

ENGINE_REGISTER_TYPE(PopupController)

}  // namespace game
