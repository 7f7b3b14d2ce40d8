#pragma once
// The lucky-wheel table: groups of candidate slots, how many slots each group gives a wheel, and the
// spin settings the wheel popup reads.

#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/RewardInfo.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct WheelRewardGroup {
  std::string groupId;
  std::vector<WheelRewardInfo> wheelItems;
  int numberInWheel = 0;

  static void Reflect(engine::TypeBuilder<WheelRewardGroup>& t);
};

class WheelData final : public SheetTableAsset {
 public:
  int rollPriceGem = 0;   // gems per paid spin
  int resetPriceGem = 0;  // gems to make a new wheel at once
  int freeRollCount = 0;
  int adRollCount = 0;
  int gemRollCount = 0;

  // The slots of a new wheel, not yet rolled: each group gives numberInWheel deep copies of its
  // entries (picked uniformly, or its first first-receive entry on the first wheel), then the whole
  // list is shuffled with the utility generator. A group with slots to give but no entries is logged
  // and gives none.
  std::vector<WheelRewardInfo> GetRandomWheelList(bool firstInit) const;

  static std::shared_ptr<WheelData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<WheelData>& t);

 private:
  std::vector<WheelRewardGroup> _wheelList;
};

}  // namespace game
