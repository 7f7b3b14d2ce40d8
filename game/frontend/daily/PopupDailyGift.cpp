/*
 * Lets the player open a row of gifts one at a time, in list order, each after a rewarded ad. Init
 * takes the gift list from the data manager and gives each view a pointer into it; the bar, the
 * stars and the next gift are all derived from the claim flags behind those pointers. A finished
 * ad sets the flag and fills the bar, then OnGiftOpened hands out the rewards, stores the list and
 * picks the next gift. _opening and the disabled buttons cover that whole stretch.
 */
#include "game/frontend/daily/PopupDailyGift.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/services/GameServiceManager.h"

namespace game {

void PopupDailyGift::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (watchAdButton) watchAdButton->onClick.AddListener([this] { OnWatchAdButtonClick(); });
}

void PopupDailyGift::Init() {
  GameDataManager* data = Singleton<GameDataManager>::Instance();
  if (data == nullptr || !data->dailyGiftData) {
    engine::Debug::LogWarning("PopupDailyGift: no data manager or gift table; no gifts shown");
    return;
  }
  const engine::DateTime today = engine::Clock::Now().Date();
  if (!data->IsDailyGiftCreate() ||
      data->GetDailyGiftCreateTime().Date() - today > engine::TimeSpan::Zero()) {
    data->ResetDailyGift(data->dailyGiftData->GetDailyGiftData());
  }
  // The views point into this vector, so it must not be resized or reassigned without running the
  // loop below again.
  _rewardDataList = data->GetDailyGiftList();
  if (_rewardDataList.size() != itemList.size()) {
    engine::Debug::LogWarning("PopupDailyGift: {} gifts for {} views; the extra ones are not shown",
                              _rewardDataList.size(), itemList.size());
  }
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    // With five views and four gifts, the fifth view gets null and is hidden; the counts below
    // then leave it out.
    DailyGift* gift = i < _rewardDataList.size() ? &_rewardDataList[i] : nullptr;
    itemList[i]->gameObject()->SetActive(gift != nullptr);
    itemList[i]->Init(gift);
  }
  RefreshStars();
  if (progress) progress->SetFillAmount(OpenedShare());
  _opening = false;
  SetButtonsInteractable(true);
  PickCurrent();
}

int PopupDailyGift::ShownViews() const {
  int n = 0;
  for (const auto& view : itemList) n += view && view->Data() != nullptr ? 1 : 0;
  return n;
}

int PopupDailyGift::OpenedViews() const {
  int n = 0;
  for (const auto& view : itemList) n += view && view->Data() != nullptr && view->Data()->claim ? 1 : 0;
  return n;
}

float PopupDailyGift::OpenedShare() const {
  const int views = ShownViews();
  // Two opened gifts out of five give 0.4. Without shown gifts the result is 0, which avoids
  // dividing by zero.
  return views == 0 ? 0.0f : static_cast<float>(OpenedViews()) / static_cast<float>(views);
}

void PopupDailyGift::RefreshStars() {
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    // Star i belongs to view i, so a star without a matching view or gift stays off.
    const bool opened =
        i < itemList.size() && itemList[i] && itemList[i]->Data() != nullptr && itemList[i]->Data()->claim;
    stars[i]->SetActive(opened);
  }
}

void PopupDailyGift::PickCurrent() {
  _current = nullptr;
  for (const auto& view : itemList) {
    // The first unclaimed gift in list order is chosen. When none is left, _current stays null and
    // the ad button is hidden.
    if (view && view->Data() != nullptr && !view->Data()->claim) {
      _current = view;
      break;
    }
  }
  if (watchAdButton) watchAdButton->gameObject()->SetActive(_current);
}

void PopupDailyGift::SetButtonsInteractable(bool value) {
  if (closeButton) closeButton->SetInteractable(value);
  if (watchAdButton) watchAdButton->SetInteractable(value);
}

void PopupDailyGift::OnWatchAdButtonClick() {
  // _opening blocks a second request while an ad or the bar's fill is still in progress.
  if (_opening || !_current) return;
  _opening = true;
  SetButtonsInteractable(false);
  // The callbacks run later, so they hold a reference that they test before touching the popup.
  engine::Ref<PopupDailyGift> self = this;
  GameServiceManager::ShowRewardedAdInMenu(
      AD_LOCATION,
      [self] {
        if (!self || !self->_current) return;
        // The flag is set before OpenedShare is evaluated, so the tween's target already includes
        // this gift: with two of five opened before, the bar runs from 0.4 to 0.6.
        self->_current->Data()->claim = true;
        if (!self->progress) {
          self->OnGiftOpened();
          return;
        }
        engine::Ref<engine::Image> bar = self->progress;
        engine::Tweens::To([bar] { return bar ? bar->fillAmount() : 0.0f; },
                           [bar](float v) {
                             if (bar) bar->SetFillAmount(v);
                           },
                           self->OpenedShare(), FILL_DURATION)
            ->SetEase(engine::Ease::InOutSine)
            ->SetOwner(self.get())
            ->OnComplete([self] {
              if (self) self->OnGiftOpened();
            });
      },
      [self] {
        // This path leaves the claim flag alone, so the same gift stays current and can be tried
        // again.
        if (!self) return;
        self->_opening = false;
        self->SetButtonsInteractable(true);
      });
}

void PopupDailyGift::OnGiftOpened() {
  if (!_current) return;
  _current->Claim();
  // The rewards are copied, so the call below does not work on the list the views point into.
  const std::vector<RewardData> rewards = _current->Data()->rewards;
  MenuPopupLink::ReceiveItem(rewards);
  // The claim reaches the data manager only here; until then it exists just in this popup's list.
  if (GameDataManager* data = Singleton<GameDataManager>::Instance())
    data->UpdateDailyGiftList(_rewardDataList);
  RefreshStars();
  _opening = false;
  SetButtonsInteractable(true);
  if (progress) progress->SetFillAmount(OpenedShare());
  // This comes last because it replaces _current, which the steps above still need, and it relies
  // on the claim being set to move past this gift.
  PickCurrent();
}

void PopupDailyGift::OnCloseButtonClick() { Close(); }

void PopupDailyGift::Reflect(engine::TypeBuilder<PopupDailyGift>& t) {
  t.Base<BasePopup>()
      .Field("closeButton", &PopupDailyGift::closeButton)
      .Field("watchAdButton", &PopupDailyGift::watchAdButton)
      .Field("itemList", &PopupDailyGift::itemList)
      .Field("progress", &PopupDailyGift::progress)
      .Field("stars", &PopupDailyGift::stars)
      .Method("Init", &PopupDailyGift::Init)
      .Method("OnCloseButtonClick", &PopupDailyGift::OnCloseButtonClick)
      .Method("OnWatchAdButtonClick", &PopupDailyGift::OnWatchAdButtonClick);
}

ENGINE_REGISTER_TYPE(PopupDailyGift)

}  // namespace game
