/*
 * Runs a booster from a button press: UseBooster either spends one from the stock or asks the
 * level to sell one, and both ways lead to Use. Use shows the overlay and hands the level a
 * callback, through which FillDuration follows the booster until the fill reaches 1. boosterAmount
 * is a local copy that Refresh reads again from the data manager.
 */
#include "game/level/BoosterUI.h"

#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"

namespace game {

void BoosterUI::Awake() {
  if (!button) return;
  engine::Ref<BoosterUI> self = this;
  button->onClick.AddListener([self] {
    if (self) self->UseBooster();
  });
}

void BoosterUI::Start() {
  ShowOverlay(false);
  if (durationImage) durationImage->SetFillAmount(0);
  Refresh();
}

void BoosterUI::ShowOverlay(bool visible) {
  if (activeDisplay) activeDisplay->SetActive(visible);
}

void BoosterUI::Refresh() {
  GameDataManager* data = GameDataManager::Instance();
  boosterAmount = data != nullptr ? data->GetCurrency(boostType) : STANDALONE_AMOUNT;
  if (boosterAmountText) boosterAmountText->SetText(std::to_string(boosterAmount));
  if (unavailableIcon) unavailableIcon->SetActive(data != nullptr && boosterAmount <= 0);
}

void BoosterUI::UseBooster() {
  if (boosterAmount > 0) {
    Use(true);
    Refresh();
    return;
  }
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr) return;
  engine::Ref<BoosterUI> self = this;
  level->BuyBooster(boostType, [self] {
    if (!self) return;
    // Reads the bought stock before Use takes one off it: from 0, a purchase of 3 shows 3, then 2.
    self->Refresh();
    self->Use(true);
    self->Refresh();
  });
}

// With updateAmount false the booster runs without any cost to the stock.
void BoosterUI::Use(bool updateAmount) {
  UpdateBoosterAmount(updateAmount ? -1 : 0);
  ShowOverlay(true);
  if (durationImage) durationImage->SetFillAmount(0);
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr) return;
  engine::Ref<BoosterUI> self = this;
  level->OnBoosterUsed(boostType, [self](float fill) {
    if (self) self->FillDuration(fill);
  });
}

void BoosterUI::UpdateBoosterAmount(int amount) {
  GameDataManager* data = GameDataManager::Instance();
  // Returning before the change keeps the standalone stock at 99 however often a booster is used.
  if (data == nullptr) return;
  boosterAmount += amount;
  data->UpdateCurrency(boostType, amount);
}

void BoosterUI::FillDuration(float fill) {
  if (!activeDisplay) return;
  if (durationImage) durationImage->SetFillAmount(fill);
  // The fill counts up; at 1 the overlay goes and the fill returns to 0, ready for the next run.
  if (fill >= 1) {
    ShowOverlay(false);
    if (durationImage) durationImage->SetFillAmount(0);
  }
}

void BoosterUI::Reflect(engine::TypeBuilder<BoosterUI>& t) {
  t.Base<engine::Component>()
      .Field("boostType", &BoosterUI::boostType)
      .Field("button", &BoosterUI::button)
      .Field("boosterAmountText", &BoosterUI::boosterAmountText)
      .Field("activeDisplay", &BoosterUI::activeDisplay)
      .Field("unavailableIcon", &BoosterUI::unavailableIcon)
      .Field("durationImage", &BoosterUI::durationImage)
      .Method("UseBooster", &BoosterUI::UseBooster)
      .Method("Refresh", &BoosterUI::Refresh);
}

ENGINE_REGISTER_TYPE(BoosterUI)

}  // namespace game
