/*
 * Keeps the whole object, and so the other components on it, not just this one.
 */
#include "game/foundation/KeepAcrossScenes.h"

#include "engine/core/World.h"

namespace game {

void KeepAcrossScenes::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void KeepAcrossScenes::Reflect(engine::TypeBuilder<KeepAcrossScenes>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(KeepAcrossScenes)

}  // namespace game
