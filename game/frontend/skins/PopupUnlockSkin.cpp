/*
 * Init must run before the unlock button is used: it stores the skin and the caller's callback
 * that the tap later works with. The tap closes the popup, charges the price through
 * RewardGranting, and unlocks the skin and notifies the caller from the payment's callback.
 */
#include "game/frontend/skins/PopupUnlockSkin.h"

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/RewardGranting.h"

namespace game {

void PopupUnlockSkin::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (unlockButton) unlockButton->onClick.AddListener([this] { OnUnlockButtonClick(); });
}

void PopupUnlockSkin::Init(const SkinInfo& skinInfo, std::function<void()> complete) {
  _skinInfo = skinInfo;
  _complete = std::move(complete);
  if (character) {
    character->SetSkeletonData(_skinInfo.skeletonDataAsset);
    character->Initialize(true);
  }
  if (characterNameText) characterNameText->SetText(_skinInfo.characterName);
}

void PopupUnlockSkin::OnCloseButtonClick() { Close(); }

// Any price type other than coins or gems ends in a warning: nothing is charged and the caller's
// callback is not run.
void PopupUnlockSkin::OnUnlockButtonClick() {
  Close();
  Currency currency = Currency::Coin;
  if (_skinInfo.priceType == PurchaseType::Gem) {
    currency = Currency::Gem;
  } else if (_skinInfo.priceType != PurchaseType::Coin) {
    engine::Debug::LogWarning("PopupUnlockSkin: skin {} is not priced in coins or gems", _skinInfo.id);
    return;
  }
  // The id and the callback are copied into the lambda, so finishing the payment doesn't need this
  // popup, which has already been closed.
  const int id = _skinInfo.id;
  std::function<void()> complete = _complete;
  // The price is passed as a negative change, 500 as -500. The skin is unlocked before the
  // callback runs, so a caller that redraws there reads the new state.
  RewardGranting::UpdateCurrency(currency, -_skinInfo.value, nullptr, [id, complete] {
    if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->UnlockSkin(id);
    if (complete) complete();
  });
}

void PopupUnlockSkin::Reflect(engine::TypeBuilder<PopupUnlockSkin>& t) {
  t.Base<BasePopup>()
      .Field("character", &PopupUnlockSkin::character)
      .Field("closeButton", &PopupUnlockSkin::closeButton)
      .Field("unlockButton", &PopupUnlockSkin::unlockButton)
      .Field("characterNameText", &PopupUnlockSkin::characterNameText)
      .Method("OnCloseButtonClick", &PopupUnlockSkin::OnCloseButtonClick)
      .Method("OnUnlockButtonClick", &PopupUnlockSkin::OnUnlockButtonClick);
}

ENGINE_REGISTER_TYPE(PopupUnlockSkin)

}  // namespace game
