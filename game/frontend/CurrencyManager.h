#pragma once
// The menu's currency counters. Every change of a currency made in the menu goes through
// UpdateCurrency, which routes it to the first counter of that kind. The counters read their balances
// once, before the first change reaches them, whichever runs first on the menu's first frame: this
// manager's Start or a caller's.

#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "game/foundation/Singleton.h"
#include "game/frontend/CurrencyUi.h"

namespace game {

class CurrencyManager final : public Singleton<CurrencyManager> {
 public:
  std::vector<CurrencyUi> currenciesList;

  void Start() override;
  // Reads every counter's balance and shows it; later calls do nothing.
  void Init();
  void UpdateCurrency(Currency currency, int value, engine::Transform* target = nullptr,
                      CurrencyUi::ValueCallback onUpdate = nullptr,
                      const CurrencyUi::Callback& complete = nullptr,
                      const CurrencyUi::Callback& notComplete = nullptr);
  // The counter of that kind, or nothing when the list has none.
  CurrencyUi* Find(Currency currency);

  static void Reflect(engine::TypeBuilder<CurrencyManager>& t);

 private:
  bool _initialized = false;
};

}  // namespace game
