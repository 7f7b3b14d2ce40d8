/*
 * Asks the player for a rating: the rate button calls GameServiceManager::Rate, the close button
 * closes the popup, and Open activates the object before showing it on the popup stack.
 */
#include "game/frontend/rewards/PopupRate.h"
#include "game/foundation/PopupController.h"

#include "game/services/GameServiceManager.h"

namespace game {

void PopupRate::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (rateButton) rateButton->onClick.AddListener([this] { OnRateButtonClick(); });
}

void PopupRate::OnCloseButtonClick() { Close(); }
// Does not close the popup, so it stays up until the close button is pressed.
void PopupRate::OnRateButtonClick() { GameServiceManager::Rate(); }

void PopupRate::Open() {
  gameObject()->SetActive(true);
  Show(PopupController::Instance());
}

// The click handlers are registered as well as wired in Awake, so they can also be reached by
// name.
void PopupRate::Reflect(engine::TypeBuilder<PopupRate>& t) {
  t.Base<BasePopup>()
      .Method("Open", &PopupRate::Open)
      .Field("closeButton", &PopupRate::closeButton)
      .Field("rateButton", &PopupRate::rateButton)
      .Method("OnCloseButtonClick", &PopupRate::OnCloseButtonClick)
      .Method("OnRateButtonClick", &PopupRate::OnRateButtonClick);
}

ENGINE_REGISTER_TYPE(PopupRate)

}  // namespace game
