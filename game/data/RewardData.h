#pragma once
// One granted amount: what every reward, gift, wheel slot and shop entry hands to the granting code.
// `value` is an amount, minutes for InfinityLife, or the skin id for Skin.

#include <cstdint>

#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"

namespace game {

struct RewardData {
  Currency currency = Currency::Life;
  int32_t value = 0;

  bool operator==(const RewardData&) const = default;

  static void Reflect(engine::TypeBuilder<RewardData>& t) {
    t.Field("currency", &RewardData::currency).Field("value", &RewardData::value);
  }
};

}  // namespace game
