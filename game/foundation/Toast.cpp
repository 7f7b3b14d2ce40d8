/*
 * Shows each message by setting the text and replacing the running sequence with a new one: drop
 * in, wait, close sound, rise.
 */
#include "game/foundation/Toast.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"

namespace game {

void Toast::Initialized(const std::string& description) {
  if (descriptionTxt) descriptionTxt->SetText(description);
  _rectTransform = GetComponent<engine::RectTransform>();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupOpenSound();
  // The old sequence has to end first, or two of them would move the same local y.
  if (_sequence && _sequence->IsActive()) _sequence->Kill(true);

  _sequence = engine::Tweens::CreateSequence();
  // With the default stay this takes 0.35 + 1.5 + 0.35 = 2.2 seconds.
  _sequence->Append(engine::Tweens::LocalMoveY(transform(), 0, MOVE_DURATION)->SetEase(engine::Ease::OutQuad))
      ->AppendInterval(stayDuration)
      ->AppendCallback([] {
        // Looked up when the callback fires, since the manager may have been replaced during the
        // wait.
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupCloseSound();
      })
      ->Append(
          engine::Tweens::LocalMoveY(transform(), HIDDEN_Y, MOVE_DURATION)->SetEase(engine::Ease::InQuad));
  _sequence->SetOwner(this);
}

void Toast::Reflect(engine::TypeBuilder<Toast>& t) {
  t.Base<engine::Component>()
      .Field("descriptionTxt", &Toast::descriptionTxt)
      .Field("stayDuration", &Toast::stayDuration)
      .Method("Initialized", &Toast::Initialized);
}

ENGINE_REGISTER_TYPE(Toast)

}  // namespace game
