#pragma once
// The view of one lucky-wheel slot: the reward's picture and amount, grey once the slot has been won.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/RewardInfo.h"

namespace game {

class WheelItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> valueText;
  std::shared_ptr<engine::Sprite> coin, gem, life, infinityLife, shield, bomb, heal, bullet, random, skin;
  std::shared_ptr<engine::Material> grayScale;

  void Init(WheelRewardInfo* rewardInfo);
  void SetClaimed();
  // The bound slot (absent before Init).
  WheelRewardInfo* Data() const { return _rewardInfo; }

  static void Reflect(engine::TypeBuilder<WheelItem>& t);

 private:
  WheelRewardInfo* _rewardInfo = nullptr;
};

}  // namespace game
