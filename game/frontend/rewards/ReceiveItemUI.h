#pragma once
// One cell of the receive-item popup: the reward's icon and amount, or for a skin the skin's character
// celebrating in place of the icon.

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardData.h"

namespace game {

class ReceiveItemUI final : public engine::Component {
 public:
  static constexpr const char* VICTORY_ANIMATION = "victory";
  static constexpr const char* IDLE_ANIMATION = "idle";
  // Seconds of idling between two celebrations.
  static constexpr float CELEBRATION_PAUSE = 5.0f;
  static constexpr int MINUTES_PER_HOUR = 60;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::SkeletonGraphic> skinAnim;

  void SetData(const RewardData& data);
  // The skin cell's celebration: "victory" twice, then "idle" looping, again after every idle loop
  // CELEBRATION_PAUSE seconds later.
  void Animation();

  // "2h" for 150 minutes, "59m" for 59.
  static std::string InfinityLifeText(int minutes);

  static void Reflect(engine::TypeBuilder<ReceiveItemUI>& t);

 private:
  void PlayVictory(int remaining);
  void PlayIdle();
};

}  // namespace game
