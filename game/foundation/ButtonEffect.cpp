/*
 * Turns pointer events into scale tweens on the button's own transform. Press and hover shrink it
 * through ScaleTo, while release and exit both go through Release, which restores full size and
 * then restarts the pulse if floatButton is set. Only one scale tween should run at a time, so
 * each new one first kills what runs on the transform, the endless pulse included.
 */
#include "game/foundation/ButtonEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Haptics.h"
#include "game/foundation/SoundManager.h"

namespace game {

void ButtonEffect::Awake() { _button = GetComponent<engine::Button>(); }

// An object without a Button counts as not interactable, so press and hover do nothing there.
bool ButtonEffect::Interactable() const { return _button && _button->IsInteractable(); }

void ButtonEffect::ScaleTo(engine::Vector3 scale) {
  engine::Tweens::Kill(transform());
  transform()->SetLocalRotation(0);
  engine::Tweens::Scale(transform(), scale, PRESS_DURATION)->SetEase(engine::Ease::InQuad)->SetUpdate(true);
}

void ButtonEffect::Start() {
  if (!floatButton) return;
  engine::Tweens::Kill(transform());
  transform()->SetLocalRotation(0);
  engine::Tweens::Scale(transform(), engine::Vector3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      ->SetUpdate(true);
}

void ButtonEffect::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!Interactable()) return;
  engine::Haptics::Selection();
  if (haveSound) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
  }
  ScaleTo(engine::Vector3{PRESSED_SCALE, PRESSED_SCALE, PRESSED_SCALE});
}

void ButtonEffect::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
  // The flag makes repeated enter events shrink the button once per visit; OnPointerExit resets
  // it.
  if (!Interactable() || _isEnter) return;
  _isEnter = true;
  ScaleTo(engine::Vector3{PRESSED_SCALE, PRESSED_SCALE, PRESSED_SCALE});
}

// Exit and release skip the Interactable check, so a button disabled while shrunk still returns to
// full size.
void ButtonEffect::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  _isEnter = false;
  Release();
}

void ButtonEffect::OnPointerUp(engine::PointerEventData& /*eventData*/) { Release(); }

void ButtonEffect::Release() {
  engine::Tweens::Kill(transform());
  transform()->SetLocalRotation(0);
  engine::Tweens::Scale(transform(), engine::Vector3::one(), PRESS_DURATION)
      ->SetEase(engine::Ease::InQuad)
      ->SetUpdate(true)
      ->SetOwner(this)
      ->OnComplete([this] {
        // Read when the tween ends, so a change to floatButton during the release takes effect.
        if (!floatButton) return;
        engine::Tweens::Kill(transform());
        transform()->SetLocalRotation(0);
        engine::Tweens::Scale(transform(), engine::Vector3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
            ->SetEase(engine::Ease::InOutQuad)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetUpdate(true);
      });
}

void ButtonEffect::Reflect(engine::TypeBuilder<ButtonEffect>& t) {
  t.Base<engine::Component>()
      .Field("floatButton", &ButtonEffect::floatButton)
      .Field("haveSound", &ButtonEffect::haveSound);
}

ENGINE_REGISTER_TYPE(ButtonEffect)

}  // namespace game
