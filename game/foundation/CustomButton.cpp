/*
 * Shrinks a separate target graphic on press or hover and raises the bound events. Awake records
 * the normal and the pressed scale, and the pointer handlers then tween between these two through
 * ScaleTo.
 */
#include "game/foundation/CustomButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void CustomButton::Awake() {
  if (!targetGraphic) return;
  cacheScale = targetGraphic->localScale();
  // The shrink is subtracted, not multiplied: a graphic at scale 1 goes to 0.95, one at 0.5 to
  // 0.45.
  targetScale = cacheScale - engine::Vector3{PRESS_SHRINK, PRESS_SHRINK, PRESS_SHRINK};
}

void CustomButton::ScaleTo(engine::Vector3 scale) {
  if (!targetGraphic) return;
  engine::Tweens::Kill(targetGraphic.get());
  engine::Tweens::Scale(targetGraphic.get(), scale, PRESS_DURATION)
      ->SetEase(engine::Ease::InOutSine)
      ->SetUpdate(true);
}

void CustomButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!interactive) return;
  ScaleTo(targetScale);
  // Raised even when no target graphic is set, as only the tween depends on it.
  onClick.Invoke();
}

void CustomButton::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
  if (!interactive) return;
  // Raised for every enter event, while the shrink below runs only for the first one until an
  // exit.
  onEnter.Invoke();
  if (_isEnter) return;
  _isEnter = true;
  ScaleTo(targetScale);
}

void CustomButton::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  if (!interactive) return;
  onExit.Invoke();
  _isEnter = false;
  ScaleTo(cacheScale);
}

void CustomButton::Reflect(engine::TypeBuilder<CustomButton>& t) {
  t.Base<engine::Component>()
      .Field("interactive", &CustomButton::interactive)
      .Field("targetGraphic", &CustomButton::targetGraphic)
      .Field("onClick", &CustomButton::onClick)
      .Field("onEnter", &CustomButton::onEnter)
      .Field("onExit", &CustomButton::onExit);
}

ENGINE_REGISTER_TYPE(CustomButton)

}  // namespace game
