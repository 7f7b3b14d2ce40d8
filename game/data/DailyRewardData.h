#pragma once
// The daily-reward table: one group per day of the week, in order.

#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/RewardInfo.h"
#include "game/data/UserInfo.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct DailyRewardGroup {
  std::string day;  // the day's label
  std::vector<RewardInfo> dailyRewardItems;
  int number = 0;  // how many entries, from the first, make up the day's reward

  static void Reflect(engine::TypeBuilder<DailyRewardGroup>& t);
};

class DailyRewardData final : public SheetTableAsset {
 public:
  // A new, unclaimed week: each day rolls its first `number` entries (all of them at their maximum on
  // the first day when firstInit). A day asking for more entries than it has is logged and uses the
  // entries it has.
  std::vector<DailyReward> GetDailyRewardData(bool firstInit);

  static std::shared_ptr<DailyRewardData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<DailyRewardData>& t);

 private:
  std::vector<DailyRewardGroup> _dailyRewardList;
};

}  // namespace game
