/*
 * Runs the daily reward popup from a local copy of the stored week. Init creates or renews the
 * week, binds one view per day, picks the first unclaimed day as _current and starts a one-second
 * timer. A tap leads to Claim directly, or through a rewarded ad that calls Claim from its success
 * callback. Claim marks the day, stores the week, passes the rewards on and refreshes the
 * countdown. CanClaim is the common gate, comparing calendar dates, and _waitingForAd keeps both
 * claim paths shut while an ad is pending.
 */
#include "game/frontend/daily/PopupDailyReward.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/frontend/rewards/TimeSpanText.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }

// An empty week counts as fully claimed, since no day contradicts it.
bool AllClaimed(const std::vector<DailyReward>& week) {
  for (const DailyReward& day : week) {
    if (!day.claim) return false;
  }
  return true;
}
}  // namespace

void PopupDailyReward::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (claimButton) claimButton->onClick.AddListener([this] { OnClaimButtonClick(); });
  if (claimAdButton) claimAdButton->onClick.AddListener([this] { OnClaimAdButtonClick(); });
}

// Must run before the buttons are useful, because it picks _current. It can run again on the same
// popup: the week, the current day, the ad flag and the timer are all set anew.
void PopupDailyReward::Init() {
  GameDataManager* data = Data();
  if (data == nullptr || !data->dailyRewardData) {
    engine::Debug::LogWarning("PopupDailyReward: no data manager or reward table; no week shown");
    return;
  }
  // Creates the first week when none exists, so the reads below have a list to work on.
  if (!data->IsDailyRewardCreate()) data->ResetDailyReward(data->dailyRewardData->GetDailyRewardData(true));
  const engine::DateTime claimDate = data->GetLastClaimDailyRewardTime();
  const engine::DateTime today = engine::Clock::Now().Date();
  // Holds while the last claim's date is today or later. With a claim on the 5th, the difference
  // is one day on the 5th and zero on the 6th, so the test passes only on the 5th.
  if (claimDate.Date().AddDays(1) - today >= engine::TimeSpan::FromDays(1) &&
      AllClaimed(data->GetDailyRewardList())) {
    data->ResetDailyReward(data->dailyRewardData->GetDailyRewardData(true));
    // The new week's stamp stays on the day of the last claim: its first day is for tomorrow.
    data->UpdateDailyRewardList(data->GetDailyRewardList());
  }
  _rewardDataList = data->GetDailyRewardList();
  // A mismatch is only logged. With 7 days and 8 views the eighth view is hidden; with 8 days and
  // 7 views the last day has no view and cannot become _current.
  if (_rewardDataList.size() != dailyRewardList.size()) {
    engine::Debug::LogWarning("PopupDailyReward: {} days for {} views", _rewardDataList.size(),
                              dailyRewardList.size());
  }
  _current = nullptr;
  for (size_t i = 0; i < dailyRewardList.size(); ++i) {
    if (!dailyRewardList[i]) continue;
    // The view receives a pointer into _rewardDataList, so reassigning or resizing that vector
    // would leave a pointer kept from here dangling. Init therefore binds the views after copying
    // the list.
    DailyReward* day = i < _rewardDataList.size() ? &_rewardDataList[i] : nullptr;
    dailyRewardList[i]->gameObject()->SetActive(day != nullptr);
    dailyRewardList[i]->Init(day);
    // The first unclaimed day in view order wins; with days 1 and 2 claimed this is day 3. If
    // every day is claimed, _current stays null and nothing can be claimed.
    if (!_current && day != nullptr && !day->claim) _current = dailyRewardList[i];
  }
  _waitingForAd = false;
  ShowClaimButtons();
  // Stops the timer of an earlier Init, which would otherwise tick alongside the new one. The
  // timer names its method by string, so that name has to agree with the one registered in
  // Reflect.
  CancelInvoke();
  InvokeRepeating("CountDown", 0, COUNTDOWN_STEP);
}

bool PopupDailyReward::CanClaim() const {
  GameDataManager* data = Data();
  if (!_current || data == nullptr) return false;
  // Compares dates without the time of day: a claim at 23:59 allows the next one a minute later,
  // while a claim at 00:01 blocks the rest of that day.
  return data->GetLastClaimDailyRewardTime().Date() < engine::Clock::Now().Date();
}

void PopupDailyReward::ShowClaimButtons() {
  const bool claimable = CanClaim();
  if (claimButton) claimButton->gameObject()->SetActive(claimable);
  if (claimAdButton) {
    claimAdButton->gameObject()->SetActive(claimable);
    claimAdButton->SetInteractable(true);
  }
  // The countdown takes the buttons' place only while a day is left to wait for; with no current
  // day both are hidden.
  if (countDownText) countDownText->gameObject()->SetActive(!claimable && _current);
}

void PopupDailyReward::CountDown() {
  GameDataManager* data = Data();
  if (data == nullptr) return;
  const engine::DateTime claimDate = data->GetLastClaimDailyRewardTime();
  // Counts to the midnight that ends the day of the last claim: claimed on the 5th at 18:00, the
  // text at 22:30 stands for one hour and thirty minutes.
  const engine::TimeSpan remaining = claimDate.Date().AddDays(1) - engine::Clock::Now();
  engine::Debug::Log("claimDate = {}", claimDate.ToEnUsString());
  engine::Debug::Log("remainTime = {}", HoursMinutesSecondsText(remaining));
  if (countDownText) countDownText->SetText(HoursMinutesSecondsText(remaining));
  // The next day becomes claimable at midnight while the popup stays open.
  if (remaining <= engine::TimeSpan::Zero() && claimButton && !claimButton->gameObject()->activeSelf() &&
      CanClaim()) {
    // Reached only while the claim button is hidden, so later ticks do not repeat it. That matters
    // during an ad, since ShowClaimButtons would make the ad button usable again.
    ShowClaimButtons();
  }
}

// Checks CanClaim itself because the ad callback arrives later, when the state may differ from
// that at the tap.
void PopupDailyReward::Claim() {
  if (!CanClaim()) return;
  if (claimButton) claimButton->gameObject()->SetActive(false);
  if (claimAdButton) claimAdButton->gameObject()->SetActive(false);
  if (countDownText) countDownText->gameObject()->SetActive(true);
  _current->SetClaimed();
  // Copies the rewards, so the receive-item popup is given a list that does not depend on the view
  // or on the stored week.
  const std::vector<RewardData> rewards = _current->Data()->rewards;
  if (GameDataManager* data = Data()) data->UpdateDailyRewardList(_rewardDataList);
  MenuPopupLink::ReceiveItem(rewards);
  // Runs after the week has been stored, because the countdown is worked out from the last claim
  // date.
  CountDown();
}

void PopupDailyReward::OnClaimButtonClick() {
  if (_waitingForAd) return;
  Claim();
}

void PopupDailyReward::OnClaimAdButtonClick() {
  if (_waitingForAd || !CanClaim()) return;
  _waitingForAd = true;
  if (claimAdButton) claimAdButton->SetInteractable(false);
  if (claimButton) claimButton->SetInteractable(false);
  // The callbacks hold a reference and test it first, as the popup may be gone by the time the ad
  // ends.
  engine::Ref<PopupDailyReward> self = this;
  GameServiceManager::ShowRewardedAdInMenu(
      AD_LOCATION,
      [self] {
        if (!self) return;
        self->_waitingForAd = false;
        // The button has to be usable again before Claim hides it, as ShowClaimButtons restores
        // only the ad button's interactable state.
        if (self->claimButton) self->claimButton->SetInteractable(true);
        self->Claim();
      },
      [self] {
        if (!self) return;
        self->_waitingForAd = false;
        if (self->claimAdButton) self->claimAdButton->SetInteractable(true);
        if (self->claimButton) self->claimButton->SetInteractable(true);
      });
}

void PopupDailyReward::OnCloseButtonClick() { Close(); }

void PopupDailyReward::Reflect(engine::TypeBuilder<PopupDailyReward>& t) {
  t.Base<BasePopup>()
      .Field("closeButton", &PopupDailyReward::closeButton)
      .Field("claimButton", &PopupDailyReward::claimButton)
      .Field("claimAdButton", &PopupDailyReward::claimAdButton)
      .Field("dailyRewardList", &PopupDailyReward::dailyRewardList)
      .Field("countDownText", &PopupDailyReward::countDownText)
      .Method("Init", &PopupDailyReward::Init)
      .Method("CountDown", &PopupDailyReward::CountDown)
      .Method("OnCloseButtonClick", &PopupDailyReward::OnCloseButtonClick)
      .Method("OnClaimButtonClick", &PopupDailyReward::OnClaimButtonClick)
      .Method("OnClaimAdButtonClick", &PopupDailyReward::OnClaimAdButtonClick);
}

ENGINE_REGISTER_TYPE(PopupDailyReward)

}  // namespace game
