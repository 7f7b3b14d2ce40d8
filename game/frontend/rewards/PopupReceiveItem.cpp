/*
 * Shows a list of received rewards and grants it once, plain or doubled. Init fills the cells and
 * resets the state, then openCompleteAction starts Reveal, which spreads the cells and brings in
 * the claim button. Three flags steer the buttons: whether the reveal is done, whether the rewards
 * are granted and whether an ad is pending. Both buttons end in GrantAll and Close, with the
 * buttons unlocked through closeCompleteAction.
 */
#include "game/frontend/rewards/PopupReceiveItem.h"
#include "game/frontend/SoundMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/rewards/RewardGranting.h"
#include "game/services/GameServiceManager.h"

namespace game {

void PopupReceiveItem::Awake() {
  if (claimButton) claimButton->onClick.AddListener([this] { OnClaimButtonClick(); });
  if (doubleButton) doubleButton->onClick.AddListener([this] { OnDoubleButtonClick(); });
}

void PopupReceiveItem::Init(std::vector<RewardData> data) {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayReceiveItem();
  _data = std::move(data);
  if (_data.size() > item.size()) {
    engine::Debug::LogWarning("PopupReceiveItem: {} rewards but {} cells; the rest are granted unseen",
                              _data.size(), item.size());
  }
  // Cells are reused between showings, so surplus ones are switched off: 2 rewards in 4 cells hide
  // the last two. An unassigned cell still uses up its index, and the reward at that position is
  // not displayed.
  for (size_t i = 0; i < item.size(); ++i) {
    if (!item[i]) continue;
    const bool shown = i < _data.size();
    item[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    item[i]->SetData(_data[i]);
    engine::Debug::Log("PopupReceiveItem: {} {}", engine::EnumName(_data[i].currency), _data[i].value);
  }
  // A reveal left over from an earlier showing would otherwise finish during this one and unlock
  // the claim button early. It is killed before the flags are cleared.
  if (_reveal) _reveal->Kill();
  _revealed = false;
  _granted = false;
  _waitingForAd = false;
  if (claimButton) claimButton->transform()->SetLocalScale(engine::Vector3::zero());
  // The double button works from the start, while claim stays locked until the reveal ends.
  SetButtonsInteractable(false, true);
  if (group) group->SetSpacing(0);
  openCompleteAction = [this] { Reveal(); };
  closeCompleteAction = nullptr;
}

void PopupReceiveItem::Reveal() {
  engine::Ref<PopupReceiveItem> self = this;
  _reveal = engine::Tweens::CreateSequence();
  if (group) {
    engine::Ref<engine::HorizontalLayoutGroup> g = group;
    _reveal->Append(engine::Tweens::To([g] { return g ? g->spacing : 0.0f; },
                                       [g](float v) {
                                         if (g) g->SetSpacing(v);
                                       },
                                       REVEALED_SPACING, REVEAL_DURATION));
  } else {
    // An empty interval of the same length stands in for the spacing tween, so the claim button
    // joined below keeps its timing: 2 seconds of delay, then 1 second of growth.
    _reveal->AppendInterval(REVEAL_DURATION);
  }
  if (claimButton) _reveal->Join(engine::Tweens::Scale(claimButton->transform(), 1.0f, REVEAL_DURATION));
  _reveal->SetDelay(REVEAL_DELAY)->SetEase(engine::Ease::InOutSine)->SetOwner(this)->OnComplete([self] {
    if (!self) return;
    self->_revealed = true;
    // If double was pressed during the reveal, the buttons stay locked here and only _revealed is
    // recorded.
    if (!self->_granted && !self->_waitingForAd) self->SetButtonsInteractable(true, true);
  });
}

void PopupReceiveItem::SetButtonsInteractable(bool claim, bool twice) {
  if (claimButton) claimButton->SetInteractable(claim);
  if (doubleButton) doubleButton->SetInteractable(twice);
}

// Runs over the full list, so rewards beyond the number of cells are granted too.
void PopupReceiveItem::GrantAll(bool doubled) {
  engine::Transform* from = claimButton ? claimButton->transform() : nullptr;
  for (const RewardData& reward : _data) RewardGranting::Grant(reward, doubled, from);
}

void PopupReceiveItem::OnClaimButtonClick() {
  if (_granted || _waitingForAd) return;
  _granted = true;
  SetButtonsInteractable(false, false);
  GrantAll(false);
  // Set before Close so that the unlock is already in place whenever closing completes.
  closeCompleteAction = [this] { SetButtonsInteractable(true, true); };
  Close();
}

void PopupReceiveItem::OnDoubleButtonClick() {
  if (_granted || _waitingForAd) return;
  _waitingForAd = true;
  SetButtonsInteractable(false, false);
  engine::Ref<PopupReceiveItem> self = this;
  GameServiceManager::ShowRewardedAdInMenu(
      DOUBLE_AD_LOCATION,
      [self] {
        if (!self || self->_granted) return;
        self->_waitingForAd = false;
        self->_granted = true;
        self->GrantAll(true);
        self->closeCompleteAction = [p = self] {
          if (p) p->SetButtonsInteractable(true, true);
        };
        self->Close();
      },
      [self] {
        if (!self) return;
        self->_waitingForAd = false;
        // Claim is freed only if the reveal has finished. If the ad fails earlier, claim stays
        // locked and Reveal's completion unlocks it.
        if (!self->_granted) self->SetButtonsInteractable(self->_revealed, true);
      });
}

void PopupReceiveItem::Reflect(engine::TypeBuilder<PopupReceiveItem>& t) {
  t.Base<BasePopup>()
      .Field("claimButton", &PopupReceiveItem::claimButton)
      .Field("doubleButton", &PopupReceiveItem::doubleButton)
      .Field("item", &PopupReceiveItem::item)
      .Field("group", &PopupReceiveItem::group)
      .Method("OnClaimButtonClick", &PopupReceiveItem::OnClaimButtonClick)
      .Method("OnDoubleButtonClick", &PopupReceiveItem::OnDoubleButtonClick);
}

ENGINE_REGISTER_TYPE(PopupReceiveItem)

}  // namespace game
