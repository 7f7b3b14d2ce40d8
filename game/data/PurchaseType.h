#pragma once
// How a shop entry, skin or offer is obtained: watched rewarded ads, claimed for free, or paid from
// the coin or gem counter after a balance check.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

enum class PurchaseType : int32_t { Ad = 0, Free = 1, Coin = 2, Gem = 3 };

ENGINE_ENUM_NAMES(PurchaseType, {PurchaseType::Ad, "Ad"}, {PurchaseType::Free, "Free"},
                  {PurchaseType::Coin, "Coin"}, {PurchaseType::Gem, "Gem"})

}  // namespace game
