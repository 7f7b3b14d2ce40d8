#pragma once
// A gift box that opens to one reward: the box's opening animation after a second, then the reward
// and the claim button grow in. The claim grants the reward once, locks its button and closes the
// popup.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupOpenGiftBox final : public BasePopup {
 public:
  static constexpr float OPEN_DELAY = 1.0f;
  static constexpr float REWARD_Y = -270.0f;
  static constexpr float REVEAL_DURATION = 0.5f;

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::SkeletonGraphic> giftBox;
  std::string openAnim = "open";
  std::string openedAnim = "opened";
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> rewardObj;
  engine::Ref<engine::Image> gift;
  engine::Ref<engine::Text> valueText;

  void Awake() override;
  void Init(const RewardData& data);
  void Claim();

  static void Reflect(engine::TypeBuilder<PopupOpenGiftBox>& t);

 private:
  engine::Task<> Open();
  void OnBoxOpened();

  RewardData _data;
  bool _claimed = false;
  int _opening = 0;
};

}  // namespace game
