/*
 * Turns authored star gift boxes into concrete rewards. The star cost is the key of a box:
 * GetStarCostOrderd lists the costs, and GetAvailableReward takes one and rolls that box through
 * RewardInfo. A roll leaves the table unchanged and each call draws afresh, so a caller that needs
 * the same contents twice must keep the result.
 */
#include "game/data/GiftBoxData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/foundation/TableAssetLoader.h"

namespace game {

void GiftBoxRewardGroup::Reflect(engine::TypeBuilder<GiftBoxRewardGroup>& t) {
  t.Field("starCost", &GiftBoxRewardGroup::starCost)
      .Field("boxItems", &GiftBoxRewardGroup::boxItems)
      .Field("numberInBox", &GiftBoxRewardGroup::numberInBox);
}

// Sorts a separate list, so giftBoxList keeps its authored order; equal costs stay as duplicates.
std::vector<int> GiftBoxData::GetStarCostOrderd() const {
  std::vector<int> costs;
  for (const GiftBoxRewardGroup& g : giftBoxList) costs.push_back(g.starCost);
  std::sort(costs.begin(), costs.end());
  return costs;
}

std::optional<std::vector<RewardData>> GiftBoxData::GetAvailableReward(int star) const {
  const GiftBoxRewardGroup* group = nullptr;
  for (const GiftBoxRewardGroup& g : giftBoxList) {
    if (g.starCost == star) {
      group = &g;
      break;
    }
  }
  if (group == nullptr) return std::nullopt;

  std::vector<RewardData> box;
  // No draws gives an empty box, which a caller can tell from the nullopt of an unknown cost.
  if (group->numberInBox <= 0) return box;
  int count = static_cast<int>(group->boxItems.size());
  if (count == 0) {
    engine::Debug::LogWarning("GiftBoxData \"{}\": the box of {} stars has {} draws but no entries",
                              assetName, star, group->numberInBox);
    return box;
  }
  for (int k = 0; k < group->numberInBox; ++k) {
    const RewardInfo& entry = group->boxItems[static_cast<size_t>(engine::Random::Range(0, count))];
    // The booster kind is settled before the search, so a Booster entry that draws Heal doubles a
    // Heal already in the box.
    Currency kind = entry.currency == Currency::Booster ? RewardInfo::DrawBoosterKind() : entry.currency;
    auto same =
        std::find_if(box.begin(), box.end(), [kind](const RewardData& r) { return r.currency == kind; });
    if (same != box.end()) {
      // The repeated entry's own range is not rolled: 50 coins become 100 on a second coin draw
      // and 200 on a third. The 64-bit product lets the clamp act before narrowing.
      int64_t doubled = static_cast<int64_t>(same->value) * 2;
      same->value = static_cast<int32_t>(std::clamp<int64_t>(doubled, std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max()));
      continue;
    }
    box.push_back({kind, entry.RollAmount()});
  }
  return box;
}

std::shared_ptr<GiftBoxData> GiftBoxData::LoadAsset(const std::string& name) {
  return LoadTableAsset<GiftBoxData>(name);
}

void GiftBoxData::Reflect(engine::TypeBuilder<GiftBoxData>& t) {
  t.Field("giftBoxList", &GiftBoxData::giftBoxList);
}

ENGINE_REGISTER_TYPE(GiftBoxRewardGroup)
ENGINE_REGISTER_TYPE(GiftBoxData)

}  // namespace game
