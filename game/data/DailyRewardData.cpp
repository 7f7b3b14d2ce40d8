/*
 * Turns the daily-reward table into a week of rewards, one day per group, by rolling the leading
 * entries of each group and joining their rewards. No entry is drawn at random, so the order in
 * the table decides which ones are used.
 */
#include "game/data/DailyRewardData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/foundation/TableAssetLoader.h"

namespace game {

void DailyRewardGroup::Reflect(engine::TypeBuilder<DailyRewardGroup>& t) {
  t.Field("day", &DailyRewardGroup::day)
      .Field("dailyRewardItems", &DailyRewardGroup::dailyRewardItems)
      .Field("number", &DailyRewardGroup::number);
}

std::vector<DailyReward> DailyRewardData::GetDailyRewardData(bool firstInit) {
  std::vector<DailyReward> week;
  for (size_t i = 0; i < _dailyRewardList.size(); ++i) {
    DailyRewardGroup& group = _dailyRewardList[i];
    DailyReward day;
    day.day = group.day;
    int count = static_cast<int>(group.dailyRewardItems.size());
    // A negative number counts as 0 and gives a day without rewards; a number of 5 with 3 entries
    // is logged and cut to 3, which keeps k inside the list.
    int number = std::max(group.number, 0);
    if (number > count) {
      engine::Debug::LogWarning("DailyRewardData \"{}\": day \"{}\" asks for {} entries but has {}",
                                assetName, group.day, group.number, count);
      number = count;
    }
    for (int k = 0; k < number; ++k) {
      RewardInfo& entry = group.dailyRewardItems[static_cast<size_t>(k)];
      // firstInit affects only the group at index 0, whatever its day label says.
      entry.SpawnReward(true, firstInit && i == 0);
      day.rewards.insert(day.rewards.end(), entry.rewards->begin(), entry.rewards->end());
    }
    week.push_back(std::move(day));
  }
  return week;
}

std::shared_ptr<DailyRewardData> DailyRewardData::LoadAsset(const std::string& name) {
  return LoadTableAsset<DailyRewardData>(name);
}

void DailyRewardData::Reflect(engine::TypeBuilder<DailyRewardData>& t) {
  t.Field("dailyRewardList", &DailyRewardData::_dailyRewardList);
}

ENGINE_REGISTER_TYPE(DailyRewardGroup)
ENGINE_REGISTER_TYPE(DailyRewardData)

}  // namespace game
