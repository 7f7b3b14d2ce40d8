/*
 * Rolls a configured reward entry into concrete amounts. SpawnReward orders the range, draws an
 * amount, converts it by kind and stores the list in the entry, while RollAmount returns just the
 * number and leaves the entry unchanged. Skin entries ask GameDataManager for an id, so their
 * result depends on the player's unlocked skins.
 */
#include "game/data/RewardInfo.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/data/GameDataManager.h"

namespace game {

namespace {
// DrawBoosterKind casts a number between these two back to Currency, so the four booster kinds
// must stay consecutive there, with InfinityBullet first and Bomb last.
constexpr int FIRST_BOOSTER_KIND = static_cast<int>(Currency::InfinityBullet);
constexpr int LAST_BOOSTER_KIND = static_cast<int>(Currency::Bomb);
}  // namespace

std::pair<int32_t, int32_t> RewardInfo::Range() const {
  if (minValue <= maxValue) return {minValue, maxValue};
  engine::Debug::LogWarning("RewardInfo ({}): minValue {} is above maxValue {}; drawing from {} to {}",
                            engine::EnumName(currency), minValue, maxValue, maxValue, minValue);
  return {maxValue, minValue};
}

// Integer division drops the remainder: with divisibleBy 10, a drawn 57 gives 50 and a drawn 14
// gives 10. The result can therefore lie below low.
int32_t RewardInfo::DrawAmount(int32_t low, int32_t high) const {
  // The upper bound of the draw is exclusive; the largest int cannot be passed as high + 1.
  int32_t drawn = high == std::numeric_limits<int32_t>::max() ? engine::Random::Range(low, high)
                                                              : engine::Random::Range(low, high + 1);
  // Must come before the division. The draw has already happened, so the shared generator advances
  // here too.
  if (divisibleBy == 0) return 0;
  // Wide, because INT_MIN / -1 does not fit; the product is never further from zero than `drawn`.
  return static_cast<int32_t>(static_cast<int64_t>(drawn) / divisibleBy * divisibleBy);
}

int32_t RewardInfo::RollAmount() const {
  auto [low, high] = Range();
  return DrawAmount(low, high);
}

Currency RewardInfo::DrawBoosterKind() {
  // The upper bound is exclusive, so the + 1 is what lets Bomb be drawn.
  return static_cast<Currency>(engine::Random::Range(FIRST_BOOSTER_KIND, LAST_BOOSTER_KIND + 1));
}

void RewardInfo::SpawnReward(bool isSame, bool max) {
  auto [low, high] = Range();
  int32_t amount = DrawAmount(low, high);
  // Takes the upper end unrounded: a maximum of 57 with divisibleBy 10 stays 57.
  if (max) amount = high;

  std::vector<RewardData> list;
  switch (currency) {
    case Currency::Life:
    case Currency::Coin:
    case Currency::Gem:
    case Currency::InfinityBullet:
    case Currency::Heal:
    case Currency::Shield:
    case Currency::Bomb:
    case Currency::InfinityLife:
      list.push_back({currency, amount});
      break;
    case Currency::Booster:
      if (isSame) {
        list.push_back({DrawBoosterKind(), amount});
      } else {
        // An amount of 3 that draws Heal, Bomb, Heal gives Heal 2 and Bomb 1, in order of first
        // draw. An amount of 0 or less gives an empty list.
        for (int32_t i = 0; i < amount; ++i) {
          Currency kind = DrawBoosterKind();
          bool found = false;
          for (RewardData& r : list) {
            if (r.currency == kind) {
              ++r.value;
              found = true;
              break;
            }
          }
          if (!found) list.push_back({kind, 1});
        }
      }
      break;
    case Currency::Skin: {
      GameDataManager* data = GameDataManager::Instance();
      // The value is a skin id, so the drawn amount is unused; 0 stands for no skin, either
      // because all are unlocked or because there is no manager.
      list.push_back({Currency::Skin, data != nullptr ? data->GetLockedSkinRemainId() : 0});
      break;
    }
    default:
      break;  // Ad and the kinds above Skin roll to nothing
  }
  // Assigned for every kind, so after a roll `rewards` is present even when the list is empty.
  rewards = std::move(list);
}

void RewardInfo::Reflect(engine::TypeBuilder<RewardInfo>& t) {
  t.Field("currency", &RewardInfo::currency)
      .Field("minValue", &RewardInfo::minValue)
      .Field("maxValue", &RewardInfo::maxValue)
      .Field("divisibleBy", &RewardInfo::divisibleBy)
      .Field("rewards", &RewardInfo::rewards);
}

void WheelRewardInfo::Reflect(engine::TypeBuilder<WheelRewardInfo>& t) {
  // The base fields come along, so a stored wheel slot keeps its rolled `rewards` beside its claim
  // state.
  t.Base<RewardInfo>()
      .Field("percent", &WheelRewardInfo::percent)
      .Field("firstReceive", &WheelRewardInfo::firstReceive)
      .Field("claim", &WheelRewardInfo::claim);
}

ENGINE_REGISTER_TYPE(RewardInfo)
ENGINE_REGISTER_TYPE(WheelRewardInfo)

}  // namespace game
