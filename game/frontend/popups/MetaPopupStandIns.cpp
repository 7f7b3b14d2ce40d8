/*
 * Registers the popup types by name and gives them one shared close-button handler.
 */
#include "game/frontend/popups/MetaPopupStandIns.h"

namespace game {

ENGINE_REGISTER_TYPE(MetaPopupStandIn)
ENGINE_REGISTER_TYPE(PopupCharacterProfile)
ENGINE_REGISTER_TYPE(PopupLuckyWheel)
ENGINE_REGISTER_TYPE(PopupDailyReward)
ENGINE_REGISTER_TYPE(PopupDailyGift)
ENGINE_REGISTER_TYPE(PopupSpecialOffer)
ENGINE_REGISTER_TYPE(PopupMiniReward)
ENGINE_REGISTER_TYPE(PopupReceiveItem)
ENGINE_REGISTER_TYPE(PopupUnlockSkin)
ENGINE_REGISTER_TYPE(PopupShop)

void MetaPopupStandIn::Reflect(engine::TypeBuilder<MetaPopupStandIn>& t) {
  t.Base<BasePopup>().Field("closeButton", &MetaPopupStandIn::closeButton);
}

void MetaPopupStandIn::Awake() {
  if (closeButton)
    closeButton->onClick.AddListener([this] {
      // A further tap while the popup is already closing does nothing, so Close is not started
      // twice.
      if (isOpen()) Close();
    });
}

}  // namespace game
