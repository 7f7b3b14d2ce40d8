/*
 * Plays a gift box through to its reward and grants that reward on claim. Init resets the widgets
 * and starts the Open coroutine, which waits, plays the opening animation and leads to
 * OnBoxOpened. That reveals the reward and unlocks the claim button, whose press reaches Claim. A
 * counter ties each coroutine and animation callback to the Init that started it.
 */
#include "game/frontend/rewards/PopupOpenGiftBox.h"

#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/ReceiveItemUI.h"
#include "game/frontend/rewards/RewardGranting.h"

namespace game {

void PopupOpenGiftBox::Awake() {
  if (claimButton) claimButton->onClick.AddListener([this] { Claim(); });
}

void PopupOpenGiftBox::Init(const RewardData& data) {
  _data = data;
  _claimed = false;
  // Hidden by zero scale and locked as well; OnBoxOpened undoes both, the lock only once the
  // button has grown in.
  if (claimButton) {
    claimButton->transform()->SetLocalScale(engine::Vector3::zero());
    claimButton->SetInteractable(false);
  }
  if (rewardObj) {
    rewardObj->transform()->SetLocalScale(engine::Vector3::zero());
    rewardObj->transform()->SetLocalPosition({0, REWARD_Y, 0});
  }
  if (bg) bg->SetActive(false);
  engine::RunTask(this, Open());
}

engine::Task<> PopupOpenGiftBox::Open() {
  // The local copy remembers which opening this coroutine serves. If Init runs again during the
  // delay, the counter goes from 1 to 2, and the first coroutine wakes with 1, sees 2 and ends.
  const int opening = ++_opening;
  co_await engine::Delay(OPEN_DELAY);
  if (opening != _opening) co_return;  // a later Init restarted the box
  if (!giftBox) {
    OnBoxOpened();
    co_return;
  }
  engine::TrackEntry* entry = giftBox->animationState().SetAnimation(0, openAnim, false);
  // Without a track entry no completion event can arrive, so the reward is revealed at once;
  // otherwise the claim button would stay hidden and locked.
  if (entry == nullptr) {
    OnBoxOpened();
    co_return;
  }
  engine::Ref<PopupOpenGiftBox> self = this;
  entry->onComplete.Add(
      [self, opening](engine::TrackEntry*) {
        // The popup may be gone or restarted by the time the animation ends, so both the reference
        // and the opening number are checked again.
        if (self && opening == self->_opening) self->OnBoxOpened();
      },
      this);
}

void PopupOpenGiftBox::OnBoxOpened() {
  if (giftBox) giftBox->animationState().SetAnimation(0, openedAnim, false);
  if (bg) bg->SetActive(true);
  GameDataManager* data = Singleton<GameDataManager>::Instance();
  if (gift && data != nullptr && data->itemData) {
    if (auto sprite = data->itemData->GetCurrencySprite(_data.currency)) gift->SetSprite(sprite);
  }
  // InfinityLife has its own text format; every other currency shows its plain count, so a value
  // of 3 reads "x3".
  if (valueText) {
    valueText->SetText(_data.currency == Currency::InfinityLife ? ReceiveItemUI::InfinityLifeText(_data.value)
                                                                : "x" + std::to_string(_data.value));
  }
  if (rewardObj)
    engine::Tweens::Scale(rewardObj->transform(), 1.0f, REVEAL_DURATION)->SetEase(engine::Ease::OutBack);
  if (claimButton) {
    // The callback holds its own reference and tests it, because the button may be destroyed while
    // the tween runs.
    engine::Ref<engine::Button> button = claimButton;
    engine::Tweens::Scale(claimButton->transform(), 1.0f, REVEAL_DURATION)
        ->SetEase(engine::Ease::OutBack)
        ->OnComplete([button] {
          if (button) button->SetInteractable(true);
        });
  }
}

// Claim is also registered by name in Reflect, so the flag, not just the locked button, keeps a
// second call from granting again.
void PopupOpenGiftBox::Claim() {
  if (_claimed) return;
  _claimed = true;
  if (claimButton) claimButton->SetInteractable(false);
  RewardGranting::Grant(_data, false, claimButton ? claimButton->transform() : nullptr);
  Close();
}

void PopupOpenGiftBox::Reflect(engine::TypeBuilder<PopupOpenGiftBox>& t) {
  t.Base<BasePopup>()
      .Field("claimButton", &PopupOpenGiftBox::claimButton)
      .Field("giftBox", &PopupOpenGiftBox::giftBox)
      .Field("openAnim", &PopupOpenGiftBox::openAnim)
      .Field("openedAnim", &PopupOpenGiftBox::openedAnim)
      .Field("bg", &PopupOpenGiftBox::bg)
      .Field("rewardObj", &PopupOpenGiftBox::rewardObj)
      .Field("gift", &PopupOpenGiftBox::gift)
      .Field("valueText", &PopupOpenGiftBox::valueText)
      .Method("Claim", &PopupOpenGiftBox::Claim);
}

ENGINE_REGISTER_TYPE(PopupOpenGiftBox)

}  // namespace game
