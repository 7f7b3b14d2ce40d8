/*
 * Shows one booster's stock and reports the toggle to the popup that owns the cell. Init draws the
 * cell and connects the callback, and a purchase started here calls Refresh again when it
 * completes.
 */
#include "game/frontend/popups/BoosterItem.h"

#include <utility>

#include "game/data/GameDataManager.h"
#include "game/frontend/PopupMenuController.h"

namespace game {

ENGINE_REGISTER_TYPE(BoosterItem)

void BoosterItem::Reflect(engine::TypeBuilder<BoosterItem>& t) {
  t.Base<engine::Component>()
      .Field("booster", &BoosterItem::booster)
      .Field("toggle", &BoosterItem::toggle)
      .Field("buyButton", &BoosterItem::buyButton)
      .Field("ownerObj", &BoosterItem::ownerObj)
      .Field("notOwnObj", &BoosterItem::notOwnObj)
      .Field("valueText", &BoosterItem::valueText);
}

void BoosterItem::Awake() {
  if (buyButton) buyButton->onClick.AddListener([this] { OnBuyButtonClick(); });
}

void BoosterItem::Init(SelectCallback onBoosterSelected) {
  Refresh();
  if (!toggle) return;
  // Without this a second Init would report each toggle change twice.
  toggle->onValueChanged.RemoveAllListeners();
  // The listener keeps its own copy of the kind, so a later change to booster needs another Init
  // to reach it.
  const Currency kind = booster;
  toggle->onValueChanged.AddListener([kind, onBoosterSelected = std::move(onBoosterSelected)](bool isOn) {
    if (onBoosterSelected) onBoosterSelected(kind, isOn);
  });
}

void BoosterItem::Refresh() {
  GameDataManager* data = GameDataManager::Instance();
  // With no data manager the count is 0, so the cell looks not owned and its toggle is locked.
  const int count = data != nullptr ? data->GetCurrency(booster) : 0;
  if (ownerObj) ownerObj->SetActive(count > 0);
  if (notOwnObj) notOwnObj->SetActive(count <= 0);
  if (valueText) valueText->SetText(std::to_string(count));
  if (toggle) toggle->SetInteractable(count > 0);
}

void BoosterItem::OnBuyButtonClick() {
  PopupMenuController* menu = PopupMenuController::Instance();
  if (menu == nullptr) return;
  engine::Ref<BoosterItem> self = this;
  menu->ShowBuyBoost(booster, [self] {
    // The reference is tested because the cell may be gone when the purchase completes.
    if (self) self->Refresh();
  });
}

}  // namespace game
