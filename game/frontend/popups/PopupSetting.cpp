/*
 * Serves the volume sliders and the level buttons from one popup. Slider changes go straight to
 * SoundManager; the other direction runs through openAction, which Init fills with a function that
 * reads the stored volumes back into the sliders. Home, resume and replay each pass TakeAction
 * first, then run the callback stored by Init and close.
 */
#include "game/frontend/popups/PopupSetting.h"

#include "game/data/GameDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/services/GameServiceManager.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupSetting)

void PopupSetting::Reflect(engine::TypeBuilder<PopupSetting>& t) {
  t.Base<BasePopup>()
      .Field("homeButton", &PopupSetting::homeButton)
      .Field("resumeButton", &PopupSetting::resumeButton)
      .Field("replayButton", &PopupSetting::replayButton)
      .Field("bgm", &PopupSetting::bgm)
      .Field("sfx", &PopupSetting::sfx)
      .Field("IsIngame", &PopupSetting::IsIngame);
}

void PopupSetting::Awake() {
  if (homeButton) homeButton->onClick.AddListener([this] { OnHomeButtonClick(); });
  if (resumeButton) resumeButton->onClick.AddListener([this] { OnResumeButtonClick(); });
  if (replayButton) replayButton->onClick.AddListener([this] { OnReplayButtonClick(); });
  if (bgm) bgm->onValueChanged.AddListener([](float value) { SoundManager::SetBgm(value); });
  if (sfx) sfx->onValueChanged.AddListener([](float value) { SoundManager::SetSfx(value); });
}

void PopupSetting::Init(Callback home, Callback resume, Callback replay) {
  homeAction = std::move(home);
  resumeAction = std::move(resume);
  replayAction = std::move(replay);
  _acted = false;
  GameDataManager* data = GameDataManager::Instance();
  // In a level, replay needs a life or running infinite life. In the menu, or without a
  // GameDataManager, the button's state is left alone.
  if (data != nullptr && IsIngame && replayButton) {
    replayButton->gameObject()->SetActive(data->IsInfinityLifeActive() ||
                                          data->GetCurrency(Currency::Life) > 0);
  }
  engine::Ref<engine::Scrollbar> music = bgm;
  engine::Ref<engine::Scrollbar> effects = sfx;
  openAction = [music, effects] {
    if (music) music->SetValue(SoundManager::GetBgm());
    if (effects) effects->SetValue(SoundManager::GetSfx());
  };
}

bool PopupSetting::TakeAction() {
  // A tap refused because the popup is not open leaves _acted unset, so it does not use up the
  // opening.
  if (_acted || !isOpen()) return false;
  _acted = true;
  return true;
}

void PopupSetting::OnHomeButtonClick() {
  if (!TakeAction()) return;
  engine::Ref<PopupSetting> self = this;
  GameServiceManager::ShowInterstitialAd([self] {
    if (!self) return;
    if (self->homeAction) self->homeAction();
    // The home action may have destroyed the popup, so the reference is tested a second time
    // before closing.
    if (self) self->Close();
  });
}

void PopupSetting::OnResumeButtonClick() {
  if (!TakeAction()) return;
  if (resumeAction) resumeAction();
  Close();
}

// Unlike home, this makes no interstitial request, so the action and Close follow within the same
// call.
void PopupSetting::OnReplayButtonClick() {
  if (!TakeAction()) return;
  if (replayAction) replayAction();
  Close();
}

}  // namespace game
