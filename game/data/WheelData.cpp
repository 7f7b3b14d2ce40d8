/*
 * Draws the slots of a lucky wheel from the authored groups and binds the table's fields.
 * GetRandomWheelList walks the groups in order, gathers copies of the picks in one list and mixes
 * it at the end; the table itself stays unchanged.
 */
#include "game/data/WheelData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/foundation/Extended.h"
#include "game/foundation/TableAssetLoader.h"

namespace game {

void WheelRewardGroup::Reflect(engine::TypeBuilder<WheelRewardGroup>& t) {
  t.Field("groupId", &WheelRewardGroup::groupId)
      .Field("wheelItems", &WheelRewardGroup::wheelItems)
      .Field("numberInWheel", &WheelRewardGroup::numberInWheel);
}

std::vector<WheelRewardInfo> WheelData::GetRandomWheelList(bool firstInit) const {
  std::vector<WheelRewardInfo> wheel;
  for (const WheelRewardGroup& group : _wheelList) {
    int count = static_cast<int>(group.wheelItems.size());
    // Must come before the draw, since Range(0, 0) has no index to give. A group that asks for no
    // slots is skipped quietly.
    if (count == 0) {
      if (group.numberInWheel > 0) {
        engine::Debug::LogWarning("WheelData \"{}\": group \"{}\" gives {} slots but has no entries",
                                  assetName, group.groupId, group.numberInWheel);
      }
      continue;
    }
    // Null means draw at random: either this is not the first wheel or the group has no marked
    // entry.
    const WheelRewardInfo* firstReceive = nullptr;
    if (firstInit) {
      for (const WheelRewardInfo& item : group.wheelItems) {
        if (item.firstReceive) {
          firstReceive = &item;
          break;
        }
      }
    }
    for (int k = 0; k < group.numberInWheel; ++k) {
      // Draws are independent, so one entry can fill several slots. On a first wheel with
      // numberInWheel 3, a marked entry fills all three.
      const WheelRewardInfo& taken =
          firstReceive != nullptr ? *firstReceive
                                  : group.wheelItems[static_cast<size_t>(engine::Random::Range(0, count))];
      wheel.push_back(Extended::Clone(taken));
    }
  }
  // Until here the slots stand in group order.
  Extended::Shuffle(wheel);
  return wheel;
}

std::shared_ptr<WheelData> WheelData::LoadAsset(const std::string& name) {
  return LoadTableAsset<WheelData>(name);
}

void WheelData::Reflect(engine::TypeBuilder<WheelData>& t) {
  t.Field("wheelList", &WheelData::_wheelList)
      .Field("rollPriceGem", &WheelData::rollPriceGem)
      .Field("resetPriceGem", &WheelData::resetPriceGem)
      .Field("freeRollCount", &WheelData::freeRollCount)
      .Field("adRollCount", &WheelData::adRollCount)
      .Field("gemRollCount", &WheelData::gemRollCount);
}

ENGINE_REGISTER_TYPE(WheelRewardGroup)
ENGINE_REGISTER_TYPE(WheelData)

}  // namespace game
