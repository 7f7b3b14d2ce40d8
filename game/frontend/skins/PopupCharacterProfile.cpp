/*
 * Init builds a card for each table entry and hands it OnCharacterSelected as its callback; the
 * card of the selected skin calls back while it is being built, which gives the screen its first
 * preview. The viewed skin is kept as a copy in _skinInfo, and the select and unlock handlers act
 * on that copy. UpdateStatus redraws price, buttons and cards from the saved state, so a handler
 * changes the data first and calls it afterwards.
 */
#include "game/frontend/skins/PopupCharacterProfile.h"
#include "game/frontend/SoundMenu.h"

#include "engine/core/Debug.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/GameDataManager.h"
#include "game/foundation/Extended.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/frontend/rewards/RewardGranting.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
// Can return null, so callers test the result before using it.
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }
}  // namespace

void PopupCharacterProfile::Awake() {
  if (backButton) backButton->onClick.AddListener([this] { OnBackButtonClick(); });
  if (selectButton) selectButton->onClick.AddListener([this] { OnSelectButtonClick(); });
  if (unlockByCoinButton) unlockByCoinButton->onClick.AddListener([this] { OnUnlockByCoinButtonClick(); });
  if (unlockByGemButton) unlockByGemButton->onClick.AddListener([this] { OnUnlockByGemButtonClick(); });
  if (unlockByAdButton) unlockByAdButton->onClick.AddListener([this] { OnUnlockByAdButtonClick(); });
}

// Builds the cards once. A missing data manager or table returns before IsInitialized is set, so a
// later call tries again.
void PopupCharacterProfile::Init() {
  if (IsInitialized) return;
  GameDataManager* data = Data();
  _data = data != nullptr ? data->SkinData() : nullptr;
  if (!_data) {
    engine::Debug::LogWarning("PopupCharacterProfile: no skin table; no cards shown");
    return;
  }
  // Container and list are emptied together, so listProfile holds only the cards made below.
  if (profileContainer) Extended::RemoveAllChild(profileContainer.get());
  listProfile.clear();
  for (const SkinInfo& skin : _data->skinList) {
    if (!profileTemplate) break;
    engine::GameObject* card = engine::Instantiate(profileTemplate->gameObject(), profileContainer.get());
    // A copy takes over the template's active state, so a template kept hidden still yields
    // visible cards.
    card->SetActive(true);
    Profile* profile = card->GetComponent<Profile>();
    if (profile == nullptr) continue;
    // For the selected skin this calls OnCharacterSelected before it returns, so UpdateStatus runs
    // while listProfile still lacks this card. The card misses nothing, as it has refreshed itself
    // by then.
    profile->Init(skin, [this](const SkinInfo& info) { OnCharacterSelected(info); });
    listProfile.push_back(profile);
  }
  // _hasSkin is still false when no card reported itself as selected. With skins 1, 2 and 3 in the
  // table and 7 selected, skin 1 is previewed; the saved selection stays 7. An empty table leaves
  // no viewed skin, and the handlers then return early.
  if (!_hasSkin && !_data->skinList.empty()) {
    engine::Debug::LogWarning(
        "PopupCharacterProfile: the selected skin {} is not in the table; showing the first",
        data->GetCurrentSkinId());
    OnCharacterSelected(_data->skinList.front());
  }
  IsInitialized = true;
}

void PopupCharacterProfile::OnCharacterSelected(const SkinInfo& info) {
  _skinInfo = info;
  _hasSkin = true;
  if (character) {
    character->SetSkeletonData(info.skeletonDataAsset);
    character->Initialize(true);
  }
  if (characterNameText) characterNameText->SetText(info.characterName);
  if (descriptionText) descriptionText->SetText(info.description);
  // The sprite is set before SetNativeSize, which takes the size from it; weapons of different
  // sizes would otherwise be stretched to the old one.
  if (weapon) {
    weapon->gameObject()->SetActive(true);
    weapon->SetSprite(info.weapon);
    weapon->SetNativeSize();
  }
  UpdateStatus();
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayCharacterSound(info.id);
}

void PopupCharacterProfile::UpdateStatus() {
  GameDataManager* data = Data();
  if (!_hasSkin || data == nullptr) return;
  const SkinInfo& skin = _skinInfo;
  switch (skin.priceType) {
    // The ad label shows progress against the price: a counter of 2 and a price of 5 give "2/5".
    // Coin and gem labels show the price alone.
    case PurchaseType::Ad:
      if (adValueText) {
        adValueText->SetText(std::to_string(data->GetCurrency(Currency::Ad)) + "/" +
                             std::to_string(skin.value));
      }
      break;
    case PurchaseType::Coin:
      if (coinValueText) coinValueText->SetText(std::to_string(skin.value));
      break;
    case PurchaseType::Gem:
      if (gemValueText) gemValueText->SetText(std::to_string(skin.value));
      break;
    case PurchaseType::Free:
      break;
  }
  const bool unlocked = data->IsSkinUnlock(skin.id);
  if (lockObj) lockObj->SetActive(!unlocked);
  auto show = [](const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->gameObject()->SetActive(visible);
  };
  // For an unlocked skin the select button and the selected marker exclude each other. The menu
  // skin is refreshed on each pass through here, also when the skin is only being previewed.
  if (unlocked) {
    show(unlockByCoinButton, false);
    show(unlockByGemButton, false);
    show(unlockByAdButton, false);
    const bool selected = data->IsSkinSelected(skin.id);
    show(selectButton, !selected);
    if (selectedObj) selectedObj->SetActive(selected);
    MenuPopupLink::UpdateMenuSkin();
  } else {
    // At most one unlock button is shown, the one matching the price type. A locked skin of type
    // Free gets none.
    show(selectButton, false);
    if (selectedObj) selectedObj->SetActive(false);
    show(unlockByCoinButton, skin.priceType == PurchaseType::Coin);
    show(unlockByGemButton, skin.priceType == PurchaseType::Gem);
    show(unlockByAdButton, skin.priceType == PurchaseType::Ad);
  }
  for (const auto& card : listProfile) {
    if (card) card->Refresh();
  }
}

// A locked skin can't be selected, even if the handler is called by name. The selection is saved
// before UpdateStatus, which reads it back to swap the button for the marker.
void PopupCharacterProfile::OnSelectButtonClick() {
  GameDataManager* data = Data();
  if (!_hasSkin || data == nullptr || !data->IsSkinUnlock(_skinInfo.id)) return;
  data->SelectSkin(_skinInfo.id);
  if (SoundMenu* sound = SoundMenu::Instance()) sound->UpdateCharacterSound();
  UpdateStatus();
}

// Checks the balance but takes nothing; paying is left to the confirmation. With a price of 500, a
// balance of 499 leads to the not-enough popup and 500 goes on.
void PopupCharacterProfile::UnlockWithCurrency(Currency currency) {
  GameDataManager* data = Data();
  if (!_hasSkin || data == nullptr) return;
  if (data->GetCurrency(currency) < _skinInfo.value) {
    MenuPopupLink::ShowNotEnough(currency);
    return;
  }
  // The confirmation may finish after this popup is gone, so the callback tests the reference
  // before redrawing.
  engine::Ref<PopupCharacterProfile> self = this;
  MenuPopupLink::ShowUnlockCharacter(_skinInfo, [self] {
    if (self) self->UpdateStatus();
  });
}

void PopupCharacterProfile::OnUnlockByCoinButtonClick() { UnlockWithCurrency(Currency::Coin); }
void PopupCharacterProfile::OnUnlockByGemButtonClick() { UnlockWithCurrency(Currency::Gem); }

void PopupCharacterProfile::OnUnlockByAdButtonClick() {
  GameDataManager* data = Data();
  if (!_hasSkin || data == nullptr || _waitingForAd) return;
  // Copied now, because another card may be tapped, and _skinInfo replaced, before the payment or
  // the ad calls back.
  const int id = _skinInfo.id;
  const int price = _skinInfo.value;
  engine::Ref<PopupCharacterProfile> self = this;
  // Enough ads are already counted, so the price is paid from the counter and no new ad is shown:
  // with 3 counted and a price of 3, the change is -3.
  if (data->GetCurrency(Currency::Ad) >= price) {
    RewardGranting::UpdateCurrency(Currency::Ad, -price,
                                   unlockByAdButton ? unlockByAdButton->transform() : nullptr, [self, id] {
                                     // The unlock doesn't depend on the popup: it is saved even
                                     // when the popup has gone, and only the redraw is skipped.
                                     if (GameDataManager* m = Data()) m->UnlockSkin(id);
                                     if (self) self->UpdateStatus();
                                   });
    return;
  }
  // Blocks a second ad request until this one ends, together with the disabled button.
  _waitingForAd = true;
  if (unlockByAdButton) unlockByAdButton->SetInteractable(false);
  // Shared by both outcomes of the ad, so the flag and the button are reset whether or not the
  // reward was earned.
  auto release = [self] {
    if (!self) return;
    self->_waitingForAd = false;
    if (self->unlockByAdButton) self->unlockByAdButton->SetInteractable(true);
  };
  GameServiceManager::ShowRewardedAdInMenu(
      AD_LOCATION,
      [self, id, price, release] {
        release();
        RewardGranting::UpdateCurrency(Currency::Ad, 1, nullptr, [self, id, price] {
          GameDataManager* m = Data();
          if (m != nullptr && m->GetCurrency(Currency::Ad) == price) {
            m->UnlockSkin(id);
            if (self) self->UpdateStatus();
          }
          if (self) self->UpdateStatus();
        });
      },
      release);
}

void PopupCharacterProfile::OnBackButtonClick() { Close(); }

// Registers the scene references, Init and the click handlers by name. Runtime state such as
// listProfile and IsInitialized is left out.
void PopupCharacterProfile::Reflect(engine::TypeBuilder<PopupCharacterProfile>& t) {
  t.Base<BasePopup>()
      .Field("backButton", &PopupCharacterProfile::backButton)
      .Field("selectButton", &PopupCharacterProfile::selectButton)
      .Field("unlockByCoinButton", &PopupCharacterProfile::unlockByCoinButton)
      .Field("unlockByGemButton", &PopupCharacterProfile::unlockByGemButton)
      .Field("unlockByAdButton", &PopupCharacterProfile::unlockByAdButton)
      .Field("profileContainer", &PopupCharacterProfile::profileContainer)
      .Field("profileTemplate", &PopupCharacterProfile::profileTemplate)
      .Field("character", &PopupCharacterProfile::character)
      .Field("weapon", &PopupCharacterProfile::weapon)
      .Field("characterNameText", &PopupCharacterProfile::characterNameText)
      .Field("descriptionText", &PopupCharacterProfile::descriptionText)
      .Field("gemValueText", &PopupCharacterProfile::gemValueText)
      .Field("coinValueText", &PopupCharacterProfile::coinValueText)
      .Field("adValueText", &PopupCharacterProfile::adValueText)
      .Field("selectedObj", &PopupCharacterProfile::selectedObj)
      .Field("lockObj", &PopupCharacterProfile::lockObj)
      .Method("Init", &PopupCharacterProfile::Init)
      .Method("OnBackButtonClick", &PopupCharacterProfile::OnBackButtonClick)
      .Method("OnSelectButtonClick", &PopupCharacterProfile::OnSelectButtonClick)
      .Method("OnUnlockByCoinButtonClick", &PopupCharacterProfile::OnUnlockByCoinButtonClick)
      .Method("OnUnlockByGemButtonClick", &PopupCharacterProfile::OnUnlockByGemButtonClick)
      .Method("OnUnlockByAdButtonClick", &PopupCharacterProfile::OnUnlockByAdButtonClick);
}

ENGINE_REGISTER_TYPE(PopupCharacterProfile)

}  // namespace game
