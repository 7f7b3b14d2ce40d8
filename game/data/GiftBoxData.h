#pragma once
// The star gift-box table: one group per box, opened once the stars gained since the cycle began
// reach its cost. The gift-box cycle needs at least three groups.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/RewardData.h"
#include "game/data/RewardInfo.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct GiftBoxRewardGroup {
  int starCost = 0;
  std::vector<RewardInfo> boxItems;
  int numberInBox = 0;  // how many draws make up the box

  static void Reflect(engine::TypeBuilder<GiftBoxRewardGroup>& t);
};

class GiftBoxData final : public SheetTableAsset {
 public:
  std::vector<GiftBoxRewardGroup> giftBoxList;

  // The groups' star costs, ascending.
  std::vector<int> GetStarCostOrderd() const;
  // The contents of the first box costing `star`; nothing when no box costs that. Each draw picks an
  // entry (and a booster kind for Booster) and, unless that kind is already in the box (which doubles
  // it instead), an amount. A box with draws but no entries is logged and empty.
  std::optional<std::vector<RewardData>> GetAvailableReward(int star) const;

  static std::shared_ptr<GiftBoxData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<GiftBoxData>& t);
};

}  // namespace game
