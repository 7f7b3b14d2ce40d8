/*
 * Builds a new set of daily gifts from the table: each group becomes one gift, in table order,
 * holding the rewards of entries picked at random. The set is handed back to the caller and not
 * stored here.
 */
#include "game/data/DailyGiftData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/foundation/TableAssetLoader.h"

namespace game {

void DailyGiftGroup::Reflect(engine::TypeBuilder<DailyGiftGroup>& t) {
  t.Field("dailyGiftItems", &DailyGiftGroup::dailyGiftItems).Field("number", &DailyGiftGroup::number);
}

std::vector<DailyGift> DailyGiftData::GetDailyGiftData() {
  std::vector<DailyGift> gifts;
  for (size_t g = 0; g < _dailyGiftList.size(); ++g) {
    DailyGiftGroup& group = _dailyGiftList[g];
    DailyGift gift;
    // All entries are rolled before the first pick, because the picks below copy from
    // entry.rewards.
    for (RewardInfo& entry : group.dailyGiftItems) entry.SpawnReward(true, false);
    int count = static_cast<int>(group.dailyGiftItems.size());
    if (count == 0 && group.number > 0) {
      engine::Debug::LogWarning("DailyGiftData \"{}\": gift {} asks for {} picks but has no entries",
                                assetName, g, group.number);
    } else {
      for (int k = 0; k < group.number; ++k) {
        // count is at least 1 here: an empty group either took the warning branch or has a number
        // of 0 or less and skips the loop.
        const RewardInfo& picked = group.dailyGiftItems[static_cast<size_t>(engine::Random::Range(0, count))];
        gift.rewards.insert(gift.rewards.end(), picked.rewards->begin(), picked.rewards->end());
      }
    }
    gifts.push_back(std::move(gift));
  }
  return gifts;
}

std::shared_ptr<DailyGiftData> DailyGiftData::LoadAsset(const std::string& name) {
  return LoadTableAsset<DailyGiftData>(name);
}

void DailyGiftData::Reflect(engine::TypeBuilder<DailyGiftData>& t) {
  t.Field("dailyGiftList", &DailyGiftData::_dailyGiftList);
}

ENGINE_REGISTER_TYPE(DailyGiftGroup)
ENGINE_REGISTER_TYPE(DailyGiftData)

}  // namespace game
