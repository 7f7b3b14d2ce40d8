/*
 * Keeps a group's opacity within range at both ends: the setter clamps what it stores, and the
 * getter clamps again because reflection binds the raw field.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Base<Component>()
      .Field("alpha", &CanvasGroup::_alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
      .Method("SetAlpha", &CanvasGroup::SetAlpha);
}
ENGINE_REGISTER_TYPE(CanvasGroup)

float CanvasGroup::alpha() const { return Mathf::Clamp01(_alpha); }
void CanvasGroup::SetAlpha(float value) { _alpha = Mathf::Clamp01(value); }

}  // namespace engine
