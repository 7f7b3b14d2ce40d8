/*
 * Presents the choices after a lost attempt and runs the callbacks handed to Init. Home and replay
 * claim the opening through TakeAction at the tap and run their action in the interstitial
 * callback. Revive claims it only when the reward callback runs, so an unearned ad leaves the
 * other buttons usable. The callbacks hold a reference to the popup and test it, since it may be
 * gone by the time they run.
 */
#include "game/frontend/popups/PopupLose.h"

#include "engine/async/Wait.h"
#include "game/data/GameDataManager.h"
#include "game/level/SoundIngame.h"
#include "game/services/GameServiceManager.h"

namespace game {

void PopupLose::Awake() {
  engine::Ref<PopupLose> self = this;
  auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupLose::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  bind(reviveButton, &PopupLose::OnReviveButtonClick);
  bind(homeButton, &PopupLose::OnHomeButtonClick);
  bind(replayButton, &PopupLose::OnReplayButtonClick);
}

engine::Task<> PopupLose::Init(std::string level, bool isBonusTime, bool canRevive, Callback home,
                               Callback revive, Callback replay) {
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PauseBGM();
  _currentLevel = std::move(level);
  _homeAction = std::move(home);
  _reviveAction = std::move(revive);
  _replayAction = std::move(replay);
  bonusTime = isBonusTime;
  _acted = false;
  if (!canRevive) {
    if (reviveButton) reviveButton->gameObject()->SetActive(false);
  } else if (reviveText) {
    reviveText->SetText(bonusTime ? MORE_TIME_TEXT : REVIVE_TEXT);
  }
  // Zero lives without infinite life hides the button, one life shows it. Without a
  // GameDataManager its state is left as it is.
  if (GameDataManager* data = GameDataManager::Instance(); data != nullptr && replayButton) {
    replayButton->gameObject()->SetActive(data->IsInfinityLifeActive() ||
                                          data->GetCurrency(Currency::Life) > 0);
  }
  // The buttons and texts are set up before this wait, so the player can already act while the
  // jingle is pending.
  co_await engine::Delay(LOSE_JINGLE_DELAY);
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlayLose();
}

bool PopupLose::TakeAction() {
  if (_acted || isClosing()) return false;
  _acted = true;
  return true;
}

void PopupLose::OnReviveButtonClick() {
  // Tests the flag without setting it: the ad may end unearned, and a flag set here would then
  // leave every button dead.
  if (_acted || isClosing()) return;
  engine::Ref<PopupLose> self = this;
  // Not earned: nothing runs and the popup stays.
  GameServiceManager::ShowRewardedAdInGame(bonusTime ? BONUS_TIME_LOCATION : REVIVE_LOCATION, _currentLevel,
                                           [self] {
                                             if (!self || !self->TakeAction()) return;
                                             if (SoundIngame* sound = SoundIngame::Instance())
                                               sound->PlayBGM();
                                             if (self->_reviveAction) self->_reviveAction();
                                             // The revive action may have destroyed the popup, so
                                             // the reference is tested again.
                                             if (self) self->Close();
                                           });
}

void PopupLose::Leave(const Callback& action) {
  engine::Ref<PopupLose> self = this;
  // The callback carries its own copy of the action, so the action can run even if the popup no
  // longer exists; only Close needs the popup.
  Callback run = action;
  GameServiceManager::ShowInterstitialAd([self, run] {
    if (run) run();
    if (self) self->Close();
  });
}

void PopupLose::OnHomeButtonClick() {
  if (TakeAction()) Leave(_homeAction);
}

void PopupLose::OnReplayButtonClick() {
  if (TakeAction()) Leave(_replayAction);
}

void PopupLose::Reflect(engine::TypeBuilder<PopupLose>& t) {
  t.Base<BasePopup>()
      .Field("reviveButton", &PopupLose::reviveButton)
      .Field("homeButton", &PopupLose::homeButton)
      .Field("replayButton", &PopupLose::replayButton)
      .Field("reviveText", &PopupLose::reviveText);
}

ENGINE_REGISTER_TYPE(PopupLose)

}  // namespace game
