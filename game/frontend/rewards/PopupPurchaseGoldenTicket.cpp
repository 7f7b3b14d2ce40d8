/*
 * Sells the shop row's rewards for a number of watched ads. Init looks up the row and shows the
 * progress when its purchase type is Ad. Each press then takes one of two paths: with enough of
 * the Ad currency it spends the price and grants the rewards, otherwise it shows a rewarded ad
 * that adds one. Both paths end by redrawing the count.
 */
#include "game/frontend/rewards/PopupPurchaseGoldenTicket.h"
#include "game/foundation/PopupController.h"

#include <string>

#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/RewardGranting.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }
}  // namespace

void PopupPurchaseGoldenTicket::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (purchaseButton) purchaseButton->onClick.AddListener([this] { OnPurchaseButtonClick(); });
}

void PopupPurchaseGoldenTicket::Init() {
  GameDataManager* manager = Data();
  // Stays null when there is no manager or shop data; ShowCount, BuySuccess and the purchase press
  // all test for that. The row belongs to the shop data, not to this popup.
  _data = manager != nullptr && manager->shopData ? manager->shopData->GetItemById(shopId) : nullptr;
  _busy = false;
  const bool byAds = _data != nullptr && _data->purchaseInfo.purchaseType == PurchaseType::Ad;
  if (adObj) adObj->SetActive(byAds);
  if (byAds) ShowCount();
}

// Shows progress as owned over price: 2 ads watched towards a price of 3 read "2/3".
void PopupPurchaseGoldenTicket::ShowCount() {
  GameDataManager* manager = Data();
  if (manager == nullptr || _data == nullptr || !priceText) return;
  priceText->SetText(std::to_string(manager->GetCurrency(Currency::Ad)) + "/" +
                     std::to_string(_data->purchaseInfo.value));
}

// With a price of 3 and a counter of 2, a press shows an ad and its reward raises the counter to
// 3. The rewards are not granted by that same press; the next one finds 3 >= 3 and spends them.
void PopupPurchaseGoldenTicket::OnPurchaseButtonClick() {
  GameDataManager* manager = Data();
  if (_busy || manager == nullptr || _data == nullptr || _data->purchaseInfo.purchaseType != PurchaseType::Ad)
    return;
  const int price = _data->purchaseInfo.value;
  engine::Ref<PopupPurchaseGoldenTicket> self = this;
  if (manager->GetCurrency(Currency::Ad) >= price) {
    // The price goes in as a negative change. Granting and redrawing wait in the completion
    // callback, which tests the reference because the popup may be destroyed before it runs.
    RewardGranting::UpdateCurrency(Currency::Ad, -price,
                                   purchaseButton ? purchaseButton->transform() : nullptr, [self] {
                                     if (!self) return;
                                     self->BuySuccess();
                                     self->ShowCount();
                                   });
    return;
  }
  // Blocks further presses while an ad is pending. Both callbacks clear it, so an ad that ends
  // without a reward leaves the button usable; a new callback path must clear it too.
  _busy = true;
  GameServiceManager::ShowRewardedAdInMenu(
      AD_LOCATION,
      [self] {
        if (!self) return;
        self->_busy = false;
        RewardGranting::UpdateCurrency(Currency::Ad, 1, nullptr);
        self->ShowCount();
      },
      [self] {
        if (self) self->_busy = false;
      });
}

// Grants each reward of the row undoubled. It does not check or take the price itself, so the
// caller must have spent it first.
void PopupPurchaseGoldenTicket::BuySuccess() {
  if (_data == nullptr) return;
  engine::Transform* from = purchaseButton ? purchaseButton->transform() : nullptr;
  for (const RewardData& reward : _data->rewards) RewardGranting::Grant(reward, false, from);
}

void PopupPurchaseGoldenTicket::OnCloseButtonClick() { Close(); }

void PopupPurchaseGoldenTicket::Open() {
  gameObject()->SetActive(true);
  Init();
  Show(PopupController::Instance());
}

void PopupPurchaseGoldenTicket::Reflect(engine::TypeBuilder<PopupPurchaseGoldenTicket>& t) {
  t.Base<BasePopup>()
      .Method("Open", &PopupPurchaseGoldenTicket::Open)
      .Field("shopId", &PopupPurchaseGoldenTicket::shopId)
      .Field("closeButton", &PopupPurchaseGoldenTicket::closeButton)
      .Field("purchaseButton", &PopupPurchaseGoldenTicket::purchaseButton)
      .Field("adObj", &PopupPurchaseGoldenTicket::adObj)
      .Field("priceText", &PopupPurchaseGoldenTicket::priceText)
      .Method("Init", &PopupPurchaseGoldenTicket::Init)
      .Method("OnCloseButtonClick", &PopupPurchaseGoldenTicket::OnCloseButtonClick)
      .Method("OnPurchaseButtonClick", &PopupPurchaseGoldenTicket::OnPurchaseButtonClick);
}

ENGINE_REGISTER_TYPE(PopupPurchaseGoldenTicket)

}  // namespace game
