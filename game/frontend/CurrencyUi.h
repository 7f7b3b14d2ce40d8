#pragma once
// One counter of the menu: the kind it shows, its number, an optional fly-in burst for gains, the
// cached balance and an optional button to the shop. A change saves first (through the data manager),
// then counts the number from the old balance to the new one after a short pause; a change that would
// go below zero is refused. A plain record inside CurrencyManager's list, not a component.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Currency.h"

namespace game {

class CurrencyEffect;

struct CurrencyUi {
  using Callback = std::function<void()>;
  using ValueCallback = std::function<void(int)>;
  static constexpr float COUNT_DELAY = 0.25f;
  static constexpr float COUNT_DURATION = 1.0f;

  Currency currency = Currency::Coin;
  engine::Ref<engine::Text> currencyText;
  engine::Ref<CurrencyEffect> currencyEffect;
  int value = 0;
  engine::Ref<engine::Button> buyButton;

  void Init();
  void UpdateCurrency(int cValue, engine::Transform* target, ValueCallback onUpdate, const Callback& complete,
                      const Callback& notComplete);

  static void Reflect(engine::TypeBuilder<CurrencyUi>& t);

 private:
  void Show(int shown) const;
};

}  // namespace game
