#pragma once
// The grant switch of the menu: every reward the menu hands out is routed by its kind. Lives go to the
// lives counter (LifeManager), InfinityLife minutes to the infinite-lives timer, a skin to the unlocked
// skins, BlockAd to the ads-removed flag, every other kind to the currency counters (CurrencyManager).
// Where the menu shows no counter for a kind, or the scene has no counters at all, the change still
// reaches the player record under the same refusal rule.

#include <functional>

#include "engine/core/Transform.h"
#include "game/data/Currency.h"
#include "game/data/RewardData.h"

namespace game {

class RewardGranting final {
 public:
  using Callback = std::function<void()>;

  RewardGranting() = delete;

  // One reward; `doubled` doubles every kind but InfinityLife, Skin and BlockAd. `from` is where a
  // gain's fly effect starts (may be absent).
  static void Grant(const RewardData& reward, bool doubled, engine::Transform* from);
  // A signed change of a counter. A change that would take the balance below 0 runs notComplete and
  // changes nothing; an accepted change is saved, then complete runs at once.
  static void UpdateCurrency(Currency currency, int change, engine::Transform* from,
                             const Callback& complete = {}, const Callback& notComplete = {});
  static void UpdateLife(int change, engine::Transform* from);
  static void UpdateInfinityLife(int minutes, engine::Transform* from);
};

}  // namespace game
