/*
 * Shows an amount of gems and pays it out on claim. Init arms the popup for one claim, and either
 * button ends in Close, but only the claim button grants anything.
 */
#include "game/frontend/rewards/PopupMiniReward.h"

#include <string>

#include "game/frontend/rewards/RewardGranting.h"

namespace game {

void PopupMiniReward::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (claimButton) claimButton->onClick.AddListener([this] { OnClaimButtonClick(); });
}

// Must run before each showing: it clears the claimed flag and unlocks the button that the
// previous claim locked. A value of 5 is displayed as "x5".
void PopupMiniReward::Init(int value) {
  _value = value;
  _claimed = false;
  if (valueText) valueText->SetText("x" + std::to_string(value));
  if (claimButton) claimButton->SetInteractable(true);
}

void PopupMiniReward::OnCloseButtonClick() { Close(); }

// The flag is set before the grant, so a repeated call returns early even when no claim button is
// assigned to lock. The button's transform is handed on with the grant, or null without a button.
void PopupMiniReward::OnClaimButtonClick() {
  if (_claimed) return;
  _claimed = true;
  if (claimButton) claimButton->SetInteractable(false);
  RewardGranting::UpdateCurrency(Currency::Gem, _value, claimButton ? claimButton->transform() : nullptr);
  Close();
}

void PopupMiniReward::Reflect(engine::TypeBuilder<PopupMiniReward>& t) {
  t.Base<BasePopup>()
      .Field("closeButton", &PopupMiniReward::closeButton)
      .Field("claimButton", &PopupMiniReward::claimButton)
      .Field("valueText", &PopupMiniReward::valueText)
      .Method("Init", &PopupMiniReward::Init)
      .Method("OnCloseButtonClick", &PopupMiniReward::OnCloseButtonClick)
      .Method("OnClaimButtonClick", &PopupMiniReward::OnClaimButtonClick);
}

ENGINE_REGISTER_TYPE(PopupMiniReward)

}  // namespace game
