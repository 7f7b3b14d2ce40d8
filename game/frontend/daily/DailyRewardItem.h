#pragma once
// The view of one day of the reward week: "Day " and its label, its reward's picture and amount (the
// seventh day keeps its authored picture), grey with a mark once claimed.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/UserInfo.h"

namespace game {

class DailyRewardItem final : public engine::Component {
 public:
  static constexpr const char* LAST_DAY = "7";

  engine::Ref<engine::Image> img;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> dayText;
  std::shared_ptr<engine::Sprite> coin, gem, life, infinityLife, shield, bomb, heal, bullet, random, skin;
  engine::Ref<engine::GameObject> claimedObj;
  std::shared_ptr<engine::Material> grayScale;

  void Init(DailyReward* data);
  void SetClaimed();
  DailyReward* Data() const { return _data; }

  static void Reflect(engine::TypeBuilder<DailyRewardItem>& t);

 private:
  DailyReward* _data = nullptr;
};

}  // namespace game
