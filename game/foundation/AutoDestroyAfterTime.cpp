/*
 * Delays its object's removal through Invoke, whose "Destroy" text matches the method name
 * registered in Reflect; renaming the method means changing both.
 */
#include "game/foundation/AutoDestroyAfterTime.h"

#include "engine/core/World.h"

namespace game {

void AutoDestroyAfterTime::Start() { Invoke("Destroy", time); }

void AutoDestroyAfterTime::Destroy() {
  // The engine:: prefix is needed because the member Destroy hides the free function.
  if (engine::IsAlive(gameObject())) engine::Destroy(gameObject());
}

void AutoDestroyAfterTime::Reflect(engine::TypeBuilder<AutoDestroyAfterTime>& t) {
  t.Base<engine::Component>()
      .Field("time", &AutoDestroyAfterTime::time)
      .Method("Destroy", &AutoDestroyAfterTime::Destroy);
}

ENGINE_REGISTER_TYPE(AutoDestroyAfterTime)

}  // namespace game
