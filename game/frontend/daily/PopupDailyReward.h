#pragma once
// The reward week: seven days claimed one at a time, directly or after a rewarded ad, with a countdown
// to the next local midnight after the last claim. A claim hands the day's rewards to the receive-item
// popup and stamps the claim date; a finished week renewed on the day of its last claim keeps that
// stamp, so its first day waits for the next day. The claim buttons show only while the next day may be
// claimed (a day is left and none was claimed today), so a day is claimed at most once per calendar day.

#include <vector>

#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserInfo.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/daily/DailyRewardItem.h"

namespace game {

class PopupDailyReward final : public BasePopup {
 public:
  static constexpr float COUNTDOWN_STEP = 1.0f;
  static constexpr const char* AD_LOCATION = "daily_reward";

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> claimAdButton;
  std::vector<engine::Ref<DailyRewardItem>> dailyRewardList;
  engine::Ref<engine::Text> countDownText;

  void Awake() override;
  void Init();
  void CountDown();
  void OnCloseButtonClick();
  void OnClaimButtonClick();
  void OnClaimAdButtonClick();

  // A day is left and none has been claimed on today's calendar day.
  bool CanClaim() const;
  const std::vector<DailyReward>& week() const { return _rewardDataList; }

  static void Reflect(engine::TypeBuilder<PopupDailyReward>& t);

 private:
  void Claim();
  void ShowClaimButtons();

  std::vector<DailyReward> _rewardDataList;
  engine::Ref<DailyRewardItem> _current;
  bool _waitingForAd = false;
};

}  // namespace game
