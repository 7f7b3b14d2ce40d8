/*
 * Shows the piggy bank's balance and pays it out. Init is the single redraw: it reads the balance,
 * the PiggyBankData table and the shop row, then sets texts, bar and claim button. Open runs it
 * before showing the popup, and ClaimPiggyBank runs it again after paying. A press pays only when
 * the shop row found by Init is of type Free.
 */
#include "game/frontend/rewards/PopupPiggyBank.h"
#include "game/foundation/PopupController.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/RewardGranting.h"

namespace game {

void PopupPiggyBank::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (claimButton) claimButton->onClick.AddListener([this] { OnPurchaseButtonClick(); });
}

// The casts avoid integer division, which would give 0 for any partly filled bank. With a total of
// 1000, 250 coins give 0.25 and 1200 are clamped to 1. The early return keeps a zero total from
// being divided by.
float PopupPiggyBank::Fill(int coins, int total) {
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(coins) / static_cast<float>(total), 0.0f, 1.0f);
}

// Returns without touching any widget when the data manager or the table cannot be had, so the
// popup then keeps its previous contents. The table is loaded by name only if the scene did not
// assign one, and is kept for later calls.
void PopupPiggyBank::Init() {
  GameDataManager* manager = Singleton<GameDataManager>::Instance();
  if (manager == nullptr) return;
  if (!data) {
    engine::Debug::LogWarning("PopupPiggyBank: no piggy-bank table set; loading PiggyBankData");
    data = engine::Assets::Get<PiggyBankData>("PiggyBankData");
  }
  if (!data) return;
  // A plain pointer that this popup does not own; it is looked up again on each Init and is null
  // without shop data, in which case the purchase button does nothing.
  shopItem = manager->shopData ? manager->shopData->GetItemById(shopId) : nullptr;
  const int coins = manager->GetPiggyBankCoin();
  if (mileStone1Text) mileStone1Text->SetText(std::to_string(data->claimMileStone));
  if (mileStone2Text) mileStone2Text->SetText(std::to_string(data->total));
  if (piggyBankCoinText) piggyBankCoinText->SetText(std::to_string(coins));
  if (collectText) {
    std::string text = COLLECT_TEXT;
    // COLLECT_TEXT must keep its "{0}" mark: if it were missing, find would return npos and
    // replace would throw. The 3 is the length of that mark.
    text.replace(text.find("{0}"), 3, std::to_string(data->claimMileStone));
    collectText->SetText(text);
  }
  if (shopItem != nullptr) {
    // Purchase types other than Free and Ad leave the ad object and the price as they were.
    if (shopItem->purchaseInfo.purchaseType == PurchaseType::Free) {
      if (adObj) adObj->SetActive(false);
    } else if (shopItem->purchaseInfo.purchaseType == PurchaseType::Ad) {
      if (adObj) adObj->SetActive(true);
      if (priceText) priceText->SetText(std::to_string(shopItem->purchaseInfo.value));
    }
  }
  if (progressBar) progressBar->SetFillAmount(Fill(coins, data->total));
  // The comparison is strict: with a milestone of 500, a balance of 500 hides the button and 501
  // shows it.
  if (claimButton) claimButton->gameObject()->SetActive(coins > data->claimMileStone);
}

void PopupPiggyBank::AddBank(int /*totalCoin*/, const std::function<void()>& /*closeAction*/) { Init(); }

void PopupPiggyBank::OnPurchaseButtonClick() {
  if (shopItem != nullptr && shopItem->purchaseInfo.purchaseType == PurchaseType::Free) ClaimPiggyBank();
}

void PopupPiggyBank::ClaimPiggyBank() {
  GameDataManager* manager = Singleton<GameDataManager>::Instance();
  if (manager == nullptr) return;
  // The balance is read before ResetPiggyBank, so the payout uses the amount saved up to now. The
  // closing Init then redraws text, bar and button from the balance after the reset.
  const int coins = manager->GetPiggyBankCoin();
  RewardGranting::UpdateCurrency(Currency::Coin, coins, claimButton ? claimButton->transform() : nullptr);
  manager->ResetPiggyBank();
  Init();
}

void PopupPiggyBank::OnCloseButtonClick() { Close(); }

void PopupPiggyBank::Open() {
  gameObject()->SetActive(true);
  Init();
  Show(PopupController::Instance());
}

// AddBank and ClaimPiggyBank are not registered here, so they cannot be reached by name through
// this table.
void PopupPiggyBank::Reflect(engine::TypeBuilder<PopupPiggyBank>& t) {
  t.Base<BasePopup>()
      .Method("Open", &PopupPiggyBank::Open)
      .Field("shopId", &PopupPiggyBank::shopId)
      .Field("closeButton", &PopupPiggyBank::closeButton)
      .Field("claimButton", &PopupPiggyBank::claimButton)
      .Field("piggyBankCoinText", &PopupPiggyBank::piggyBankCoinText)
      .Field("collectText", &PopupPiggyBank::collectText)
      .Field("priceText", &PopupPiggyBank::priceText)
      .Field("mileStone1Text", &PopupPiggyBank::mileStone1Text)
      .Field("mileStone2Text", &PopupPiggyBank::mileStone2Text)
      .Field("progressBar", &PopupPiggyBank::progressBar)
      .Field("adObj", &PopupPiggyBank::adObj)
      .Field("data", &PopupPiggyBank::data)
      .Method("Init", &PopupPiggyBank::Init)
      .Method("OnCloseButtonClick", &PopupPiggyBank::OnCloseButtonClick)
      .Method("OnPurchaseButtonClick", &PopupPiggyBank::OnPurchaseButtonClick);
}

ENGINE_REGISTER_TYPE(PopupPiggyBank)

}  // namespace game
