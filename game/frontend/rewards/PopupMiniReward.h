#pragma once
// A small gem reward: "x" and the amount, granted on claim. The claim locks its button and closes the
// popup, so the gems are granted once per opening.

#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupMiniReward final : public BasePopup {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Text> valueText;

  void Awake() override;
  void Init(int value);
  void OnCloseButtonClick();
  void OnClaimButtonClick();

  static void Reflect(engine::TypeBuilder<PopupMiniReward>& t);

 private:
  int _value = 0;
  bool _claimed = false;
};

}  // namespace game
