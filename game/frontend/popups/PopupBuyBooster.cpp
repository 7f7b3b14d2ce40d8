/*
 * Sells an adjustable number of one booster type for coins. Init looks the type up in the boost
 * table and resets the amount; plus and minus change it and redraw through ShowAmount. OnBuyClick
 * takes the coins either through the CurrencyManager, which answers by callback, or straight from
 * the data manager when there is none. Both ways end in Grant, which adds the boosters and closes.
 */
#include "game/frontend/popups/PopupBuyBooster.h"

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/PopupMenuController.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupBuyBooster)

void PopupBuyBooster::Reflect(engine::TypeBuilder<PopupBuyBooster>& t) {
  t.Base<BasePopup>()
      .Field("nameTxt", &PopupBuyBooster::nameTxt)
      .Field("descriptionTxt", &PopupBuyBooster::descriptionTxt)
      .Field("amountTxt", &PopupBuyBooster::amountTxt)
      .Field("priceTxt", &PopupBuyBooster::priceTxt)
      .Field("closeButton", &PopupBuyBooster::closeButton)
      .Field("plusButton", &PopupBuyBooster::plusButton)
      .Field("minusButton", &PopupBuyBooster::minusButton)
      .Field("buyButton", &PopupBuyBooster::buyButton)
      .Field("icon", &PopupBuyBooster::icon);
}

void PopupBuyBooster::Awake() {
  if (closeButton) {
    closeButton->onClick.AddListener([this] {
      if (isOpen()) Close();
    });
  }
  if (plusButton) plusButton->onClick.AddListener([this] { OnPlusClick(); });
  if (minusButton) minusButton->onClick.AddListener([this] { OnMinusClick(); });
  if (buyButton) buyButton->onClick.AddListener([this] { OnBuyClick(); });
}

void PopupBuyBooster::Init(Currency type, Callback onBuy, Callback onClose) {
  onBuyComplete = std::move(onBuy);
  closeCompleteAction = std::move(onClose);
  _bought = false;
  // Clears the entry of the previous opening, so a type missing from the table cannot be sold as
  // the last booster shown.
  data.reset();
  if (GameDataManager* manager = GameDataManager::Instance(); manager != nullptr && manager->boostData) {
    for (const Boost& boost : manager->boostData->Data()) {
      // The first entry of the type wins; later duplicates are ignored.
      if (boost.type == type) {
        data = boost;
        break;
      }
    }
  }
  // The popup still opens in this case, with a price of 0 and no description, but OnBuyClick stops
  // while data is empty.
  if (!data)
    engine::Debug::LogError("PopupBuyBooster: the booster table has no entry for {}", engine::EnumName(type));
  if (icon && data) {
    icon->SetSprite(data->icon);
    icon->SetNativeSize();
  }
  currentAmount = 1;
  currentPrice = data ? data->coinPrice : 0;
  if (nameTxt) nameTxt->SetText(engine::EnumName(type));
  if (descriptionTxt) descriptionTxt->SetText(data ? data->description : std::string());
  ShowAmount();
}

void PopupBuyBooster::ShowAmount() {
  // At 50 coins each, an amount of 3 shows 150.
  currentPrice = currentAmount * (data ? data->coinPrice : 0);
  if (priceTxt) priceTxt->SetText(std::to_string(currentPrice));
  if (amountTxt) amountTxt->SetText(std::to_string(currentAmount));
}

void PopupBuyBooster::OnPlusClick() {
  if (!isOpen()) return;
  ++currentAmount;
  ShowAmount();
}

void PopupBuyBooster::OnMinusClick() {
  if (!isOpen()) return;
  // At 1 the amount stays 1, so the price never drops to zero or below through this button.
  currentAmount = std::max(currentAmount - 1, 1);
  ShowAmount();
}

// The menu's controller is preferred and the level's is the fallback; with neither present nothing
// is shown.
void PopupBuyBooster::ShowNotEnoughCoin() {
  if (PopupMenuController* menu = PopupMenuController::Instance()) {
    menu->ShowNotEnough(Currency::Coin);
  } else if (PopupInGameController* level = PopupInGameController::Instance()) {
    level->ShowNotEnough(Currency::Coin, nullptr);
  }
}

// Needs data to be set, which OnBuyClick has checked before paying. The stock is raised before
// onBuyComplete, so a callback that reads the count sees the new one.
void PopupBuyBooster::Grant() {
  if (GameDataManager* manager = GameDataManager::Instance())
    manager->UpdateCurrency(data->type, currentAmount);
  if (onBuyComplete) onBuyComplete();
  // Dropped before Close, so a purchase does not run the caller's close action as well.
  closeCompleteAction = nullptr;
  Close();
}

void PopupBuyBooster::OnBuyClick() {
  GameDataManager* manager = GameDataManager::Instance();
  // _bought blocks a second tap while a payment is pending and after a purchase; Init or a refused
  // payment clears it.
  if (_bought || !isOpen() || manager == nullptr || !data) return;
  const int price = data->coinPrice * currentAmount;
  // An early check that spares a payment bound to fail: 120 coins against a price of 150 stops
  // here. The payment can still be refused later, which the last callback handles.
  if (manager->GetCurrency(Currency::Coin) < price) {
    ShowNotEnoughCoin();
    return;
  }
  // Set before the payment starts, because a refusal that came back at once would otherwise have
  // its reset overwritten.
  _bought = true;
  if (CurrencyManager* counters = CurrencyManager::Instance()) {
    engine::Ref<PopupBuyBooster> self = this;
    counters->UpdateCurrency(
        Currency::Coin, -price, nullptr, nullptr,
        [self] {
          if (self) self->Grant();
        },
        [self] {
          // The popup stays open after a refusal, and clearing the flag lets the player try again
          // with another amount.
          if (!self) return;
          self->_bought = false;
          self->ShowNotEnoughCoin();
        });
    return;
  }
  // Without the counters the coins are taken directly, and the boosters follow in the same call.
  manager->UpdateCurrency(Currency::Coin, -price);
  Grant();
}

}  // namespace game
