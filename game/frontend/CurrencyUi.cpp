/*
 * Keeps a cached balance beside its text and animates the text whenever the balance changes. Init
 * loads the cache, and UpdateCurrency tests a change against that cache, not against the stored
 * data, so Init has to come first. The new balance is settled before the animation starts; the
 * count only affects what is displayed.
 */
#include "game/frontend/CurrencyUi.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/CurrencyEffect.h"
#include "game/frontend/PopupMenuController.h"

namespace game {

void CurrencyUi::Reflect(engine::TypeBuilder<CurrencyUi>& t) {
  t.Field("currency", &CurrencyUi::currency)
      .Field("currencyText", &CurrencyUi::currencyText)
      .Field("currencyEffect", &CurrencyUi::currencyEffect)
      .Field("value", &CurrencyUi::value)
      .Field("buyButton", &CurrencyUi::buyButton);
}

void CurrencyUi::Show(int shown) const {
  if (currencyText) currencyText->SetText(std::to_string(shown));
}

void CurrencyUi::Init() {
  if (buyButton) {
    // Clearing first keeps a repeated Init from stacking listeners that would each open the shop.
    // This also drops listeners added elsewhere.
    buyButton->onClick.RemoveAllListeners();
    // Copied so that the listener does not point back into this record, which lives in a vector
    // and may move.
    const Currency kind = currency;
    buyButton->onClick.AddListener([kind] {
      if (PopupMenuController* menu = PopupMenuController::Instance()) menu->ShowShop(kind);
    });
  }
  if (GameDataManager* data = GameDataManager::Instance()) value = data->GetCurrency(currency);
  Show(value);
  if (currencyEffect) currencyEffect->gameObject()->SetActive(false);
}

void CurrencyUi::UpdateCurrency(int cValue, engine::Transform* target, ValueCallback onUpdate,
                                const Callback& complete, const Callback& notComplete) {
  const int current = value;
  if (static_cast<long long>(cValue) + value < 0) {
    if (notComplete) notComplete();
    return;
  }
  GameDataManager* data = GameDataManager::Instance();
  // The balance returned by the data manager becomes both the cache and the end of the count.
  // Without a data manager the change lives in the cache alone.
  value = data != nullptr ? data->UpdateCurrency(currency, cValue) : value + cValue;
  if (cValue > 0 && target != nullptr && currencyEffect) {
    currencyEffect->gameObject()->SetActive(true);
    currencyEffect->Play(target, cValue);
  }
  // The tween holds its own reference to the text and not this record; a text destroyed during the
  // count is then simply skipped.
  engine::Ref<engine::Text> text = currencyText;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->AppendInterval(COUNT_DELAY);
  sequence->Append(engine::Tweens::Value(static_cast<float>(current), static_cast<float>(value),
                                         COUNT_DURATION,
                                         [text, onUpdate = std::move(onUpdate)](float counted) {
                                           // Rounded, not truncated: halfway from 10 to 15 the
                                           // tween gives 12.5 and the text shows 13.
                                           const int shown = static_cast<int>(std::lround(counted));
                                           if (onUpdate) onUpdate(shown);
                                           if (text) text->SetText(std::to_string(shown));
                                         })
                       ->SetEase(engine::Ease::InOutSine));
  if (text) sequence->SetTarget(text.get());
  // Runs at once, while the number still has 1.25 seconds of pause and counting ahead of it.
  if (complete) complete();
}

}  // namespace game
