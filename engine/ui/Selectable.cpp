/*
 * Combines the control's own flag with the canvas groups at and above it to answer whether it may
 * be used, and keeps a press count and a hover flag from the pointer hooks.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
  t.Base<Component>()
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Method("SetInteractable", &Selectable::SetInteractable);
}
ENGINE_REGISTER_TYPE(Selectable)

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (Transform* t = transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      // Takes effect after the inner loop, so the other groups on this object can still veto.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // UISystem::Send skips inactive components, so an up or exit due while disabled would never
  // arrive to clear these.
  _downCount = 0;
  _pointerInside = false;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) { ++_downCount; }
// An up that follows such a reset stays at 0; from -1 the next down would not read as pressed.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) { _downCount = std::max(0, _downCount - 1); }
void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { _pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { _pointerInside = false; }

}  // namespace engine
