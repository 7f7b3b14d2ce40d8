/*
 * Shows a single ShopItem in its own popup and ties the two together through callbacks. Buying the
 * entry closes the popup, and each countdown step writes into the popup's own label. Listeners and
 * callbacks are attached once, while the final OnTransition call runs on each Init.
 */
#include "game/frontend/shop/PopupSpecialOffer.h"

#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/TimeSpanText.h"

namespace game {

// Hours() is the component within a day, so 53 hours split into 2 days and 5 hours.
std::string PopupSpecialOffer::TimeLeftText(engine::TimeSpan remaining) {
  std::string hours = TwoDigitText(remaining.Hours()) + "h";
  if (remaining > engine::TimeSpan::FromDays(1)) return std::to_string(remaining.Days()) + "d " + hours;
  return hours;
}

void PopupSpecialOffer::Init() {
  if (!IsInitialized) {
    if (GameDataManager* data = Singleton<GameDataManager>::Instance(); data != nullptr && shopItem) {
      data->SetTriggerNoti(shopItem->itemId);
    }
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
    if (shopItem) {
      engine::Ref<PopupSpecialOffer> self = this;
      shopItem->Init([self] {
        if (self) self->Close();
      });
      shopItem->showTimeLeftText = [self](engine::TimeSpan remaining) {
        if (self && self->timeLeft) self->timeLeft->SetText(TimeLeftText(remaining));
      };
    }
    IsInitialized = true;
  }
  // Runs after showTimeLeftText is set, so the first countdown step already uses the popup's
  // format.
  if (shopItem) shopItem->OnTransition(true);
}

void PopupSpecialOffer::Reflect(engine::TypeBuilder<PopupSpecialOffer>& t) {
  t.Base<BasePopup>()
      .Field("closeButton", &PopupSpecialOffer::closeButton)
      .Field("shopItem", &PopupSpecialOffer::shopItem)
      .Field("timeLeft", &PopupSpecialOffer::timeLeft)
      .Method("Init", &PopupSpecialOffer::Init);
}

ENGINE_REGISTER_TYPE(PopupSpecialOffer)

}  // namespace game
