#pragma once
// The lucky wheel: eight reward slots 45 degrees apart. The first spins of a wheel are free, the next
// ones cost a rewarded ad each, then gems each, then none is offered. A spin picks an unclaimed slot by
// weight, turns the wheel onto it and hands that slot's rewards to the receive-item popup. A wheel
// lasts 24 hours; gems buy a new one at once.
//
// Every spin locks the five buttons from the tap (an ad or a payment included) until the wheel stops
// and its slot is stored; an ad that ends without the reward, or a refused payment, frees them. When
// the 24 hours run out during a spin, the new wheel waits until that spin has granted its slot.

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/RewardInfo.h"
#include "game/data/WheelData.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/wheel/WheelItem.h"

namespace game {

class PopupLuckyWheel final : public BasePopup {
 public:
  static constexpr float SLOT_ANGLE = 45.0f;
  // Ten full turns below the slot's angle, so the wheel turns at least eight times.
  static constexpr float SPIN_TURNS_DEGREES = 3600.0f;
  static constexpr float COUNTDOWN_STEP = 1.0f;
  static constexpr const char* AD_LOCATION = "wheel";

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> refreshButton;
  engine::Ref<engine::Button> freeButton;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> gemButton;
  engine::Ref<engine::Transform> spinTransform;
  engine::Ref<engine::Transform> follow;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Text> refreshText;
  std::vector<engine::Ref<WheelItem>> wheelList;
  float spinDuration = 4.3f;

  void Awake() override;

  void Init();
  void SpawnData(bool firstInit);
  void UpdateUi();
  void UpdateCountDownText();
  void Spin();
  // An index into the unclaimed views; -1 when none is left.
  int GetRandomItem();
  void ClaimReward(WheelItem* data);

  void OnCloseButtonClick();
  void OnRefreshButtonClick();
  void OnFreeButtonClick();
  void OnAdButtonClick();
  void OnGemButtonClick();

  bool spinning() const { return _spinning; }
  const std::vector<WheelRewardInfo>& slots() const { return _wheelItemDataList; }
  int unclaimedViews() const { return static_cast<int>(_currentList.size()); }

  static void Reflect(engine::TypeBuilder<PopupLuckyWheel>& t);

 private:
  void BindViews();
  void SetButtonsInteractable(bool value);

  std::shared_ptr<WheelData> _wheelData;
  std::vector<engine::Ref<WheelItem>> _currentList;
  std::vector<WheelRewardInfo> _wheelItemDataList;
  engine::DateTime _lastTimeCreate;
  bool _spinning = false;
  // A spin or a payment for one is under way: the buttons stay locked.
  bool _busy = false;
  bool _resetAfterSpin = false;
};

}  // namespace game
