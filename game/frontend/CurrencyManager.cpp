/*
 * Hands a currency change to its counter, or applies it directly to the stored data when the list
 * has no such counter. Either way a change that would leave a negative balance is refused, and one
 * of the two callbacks reports the outcome if it was given. Init guards itself with a flag, so
 * Start and UpdateCurrency can both call it in either order.
 */
#include "game/frontend/CurrencyManager.h"

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"

namespace game {

ENGINE_REGISTER_TYPE(CurrencyManager)

void CurrencyManager::Reflect(engine::TypeBuilder<CurrencyManager>& t) {
  t.Base<Singleton<CurrencyManager>>().Field("currenciesList", &CurrencyManager::currenciesList);
}

void CurrencyManager::Start() { Init(); }

void CurrencyManager::Init() {
  // A second pass would overwrite a number that is still counting and hide a burst in flight.
  if (_initialized) return;
  _initialized = true;
  for (CurrencyUi& ui : currenciesList) ui.Init();
}

CurrencyUi* CurrencyManager::Find(Currency currency) {
  for (CurrencyUi& ui : currenciesList) {
    // The pointer leads into currenciesList, so it must not be kept across a change to the size of
    // that list.
    if (ui.currency == currency) return &ui;
  }
  return nullptr;
}

void CurrencyManager::UpdateCurrency(Currency currency, int value, engine::Transform* target,
                                     CurrencyUi::ValueCallback onUpdate, const CurrencyUi::Callback& complete,
                                     const CurrencyUi::Callback& notComplete) {
  Init();
  CurrencyUi* ui = Find(currency);
  if (ui == nullptr) {
    // No counter to animate: the change still reaches the record, under the same refusal rule.
    engine::Debug::LogWarning("CurrencyManager: no counter for {} in currenciesList; changed without one",
                              engine::EnumName(currency));
    GameDataManager* data = GameDataManager::Instance();
    // Widened so the sum cannot overflow int. With a balance of 3, a change of -5 gives -2 and is
    // refused, while -3 gives 0 and passes.
    if (data == nullptr || static_cast<long long>(data->GetCurrency(currency)) + value < 0) {
      if (notComplete) notComplete();
      return;
    }
    data->UpdateCurrency(currency, value);
    // onUpdate is not called on this route, as no number is counting.
    if (complete) complete();
    return;
  }
  ui->UpdateCurrency(value, target, std::move(onUpdate), complete, notComplete);
}

}  // namespace game
