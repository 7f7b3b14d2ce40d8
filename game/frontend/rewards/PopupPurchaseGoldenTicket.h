#pragma once
// The golden ticket, paid with watched rewarded ads: each earned ad adds one to the shared Ad counter;
// once it reaches the price a press spends it and grants the ticket row's rewards.

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupPurchaseGoldenTicket final : public BasePopup {
 public:
  static constexpr const char* AD_LOCATION = "golden_ticket";

  ShopId shopId = ShopId::GoldenTicket;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> adObj;
  engine::Ref<engine::Text> priceText;

  void Awake() override;
  // Opens the popup on the scene's popup stack; nothing in the code calls it, scene data binds it.
  void Open();
  void Init();
  void BuySuccess();
  void OnCloseButtonClick();
  void OnPurchaseButtonClick();

  static void Reflect(engine::TypeBuilder<PopupPurchaseGoldenTicket>& t);

 private:
  void ShowCount();

  const ShopItemData* _data = nullptr;
  bool _busy = false;
};

}  // namespace game
