#pragma once
// A reward entry of a configuration table: a kind and a range of amounts. A roll turns it into
// concrete RewardData and keeps the result in `rewards` (absent before the first roll), replacing the
// previous roll. Every draw comes from the shared engine::Random generator.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"
#include "game/data/RewardData.h"

namespace game {

class RewardInfo {
 public:
  Currency currency = Currency::Life;
  int32_t minValue = 0;
  int32_t maxValue = 0;
  int32_t divisibleBy = 0;
  std::optional<std::vector<RewardData>> rewards;

  // Rolls the entry into `rewards`. One amount is drawn even when `max` is set (then the amount is
  // maxValue). Boosters become one of the four booster kinds: all of the amount on one kind when
  // isSame, else one draw of a kind per unit. A skin is the first skin not yet unlocked.
  void SpawnReward(bool isSame, bool max);

  // A whole number from minValue to maxValue inclusive, lowered toward zero to a multiple of
  // divisibleBy (0 when divisibleBy is 0). A range authored the wrong way round is logged and used
  // the right way round.
  int32_t RollAmount() const;
  // One of InfinityBullet, Heal, Shield and Bomb, uniformly.
  static Currency DrawBoosterKind();

  static void Reflect(engine::TypeBuilder<RewardInfo>& t);

 protected:
  // The range in order, logged when the authored minimum is above the maximum.
  std::pair<int32_t, int32_t> Range() const;
  int32_t DrawAmount(int32_t low, int32_t high) const;
};

// A lucky-wheel slot: its weight in the draw, whether the very first wheel offers it, and whether it
// has been won.
class WheelRewardInfo final : public RewardInfo {
 public:
  float percent = 0;
  bool firstReceive = false;
  bool claim = false;

  static void Reflect(engine::TypeBuilder<WheelRewardInfo>& t);
};

}  // namespace game
