/*
 * Passes pointer presses and releases on to the authored events, but only while the component is
 * enabled and its object active.
 */
#include "game/level/PressRelay.h"

namespace game {

void PressRelay::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (isActiveAndEnabled()) onPress.Invoke();
}

void PressRelay::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (isActiveAndEnabled()) onRelease.Invoke();
}

// These names are the keys by which authored data fills the events, so renaming one breaks its
// bindings.
void PressRelay::Reflect(engine::TypeBuilder<PressRelay>& t) {
  t.Base<engine::Component>()
      .Field("onPress", &PressRelay::onPress)
      .Field("onRelease", &PressRelay::onRelease);
}

ENGINE_REGISTER_TYPE(PressRelay)

}  // namespace game
