#pragma once
// The popup that announces received items: one cell per reward, the claim button growing in after a
// pause, and on claim every reward handed to the grant switch (doubled after a rewarded ad on the
// double button). Each showing grants at most once: from the press of either button until the grant
// is stored and the popup has closed, both buttons are locked, so a second press neither grants again
// nor closes another popup; an ad that ends without the reward frees them again.

#include <memory>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/data/RewardData.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/rewards/ReceiveItemUI.h"

namespace game {

class PopupReceiveItem final : public BasePopup {
 public:
  static constexpr float REVEAL_DELAY = 2.0f;
  static constexpr float REVEAL_DURATION = 1.0f;
  static constexpr float REVEALED_SPACING = 75.0f;
  static constexpr const char* DOUBLE_AD_LOCATION = "double_value";

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> doubleButton;
  std::vector<engine::Ref<ReceiveItemUI>> item;
  engine::Ref<engine::HorizontalLayoutGroup> group;

  void Awake() override;

  // Prepares one showing; a list longer than the cells shows (and grants) every reward but shows
  // only as many as there are cells, with a log line.
  void Init(std::vector<RewardData> data);
  void OnClaimButtonClick();
  void OnDoubleButtonClick();

  const std::vector<RewardData>& data() const { return _data; }

  static void Reflect(engine::TypeBuilder<PopupReceiveItem>& t);

 private:
  void Reveal();
  void GrantAll(bool doubled);
  void SetButtonsInteractable(bool claim, bool twice);

  std::vector<RewardData> _data;
  std::shared_ptr<engine::Sequence> _reveal;
  bool _revealed = false;
  bool _granted = false;
  bool _waitingForAd = false;
};

}  // namespace game
