#pragma once
// The confirmation before a skin is bought with coins or gems: the skin's figure and name, and an
// unlock button that pays the price and unlocks the skin once the payment is accepted.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/SkinData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupUnlockSkin final : public BasePopup {
 public:
  engine::Ref<engine::SkeletonGraphic> character;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> unlockButton;
  engine::Ref<engine::Text> characterNameText;

  void Awake() override;
  void Init(const SkinInfo& skinInfo, std::function<void()> complete);
  void OnCloseButtonClick();
  void OnUnlockButtonClick();

  static void Reflect(engine::TypeBuilder<PopupUnlockSkin>& t);

 private:
  SkinInfo _skinInfo;
  std::function<void()> _complete;
};

}  // namespace game
