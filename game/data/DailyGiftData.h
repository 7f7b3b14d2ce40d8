#pragma once
// The daily-gift table: one group per gift, in order.

#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/RewardInfo.h"
#include "game/data/UserInfo.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct DailyGiftGroup {
  std::vector<RewardInfo> dailyGiftItems;
  int number = 0;  // how many picks (repeats allowed) make up the gift

  static void Reflect(engine::TypeBuilder<DailyGiftGroup>& t);
};

class DailyGiftData final : public SheetTableAsset {
 public:
  // A new, unclaimed set: each group rolls every entry once, then picks `number` entries uniformly
  // and adds their rolled rewards (an entry picked twice gives the same amounts twice). A group with
  // picks but no entries is logged and gives an empty gift.
  std::vector<DailyGift> GetDailyGiftData();

  static std::shared_ptr<DailyGiftData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<DailyGiftData>& t);

 private:
  std::vector<DailyGiftGroup> _dailyGiftList;
};

}  // namespace game
