/*
 * Registers a selectable control with the UI system when enabled and turns a delivered click into
 * its event.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .Field("keys", &Button::keys)
      .Field("buttonName", &Button::buttonName);
}
ENGINE_REGISTER_TYPE(Button)

bool Button::isPressed() const { return isPointerDown() && IsInteractable(); }

void Button::OnEnable() { World::Current().GetSystem<UISystem>().RegisterButton(*this); }

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  // Checked again at click time, so a button that stopped being interactable between press and
  // release raises nothing.
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
