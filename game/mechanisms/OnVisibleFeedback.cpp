/*
 * Passes both visibility callbacks to the one stored function; until Init has set it, they do
 * nothing.
 */
#include "game/mechanisms/OnVisibleFeedback.h"

namespace game {

void OnVisibleFeedback::OnBecameVisible() {
  if (onVisible) onVisible(true);
}

void OnVisibleFeedback::OnBecameInvisible() {
  if (onVisible) onVisible(false);
}

void OnVisibleFeedback::Reflect(engine::TypeBuilder<OnVisibleFeedback>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(OnVisibleFeedback)

}  // namespace game
