/*
 * Registers the trigger relay and exposes its three events under their field names for scene data
 * to fill in.
 */
#include "game/mechanisms/ObjectTrigger.h"

namespace game {

void ObjectTrigger::Reflect(engine::TypeBuilder<ObjectTrigger>& t) {
  t.Base<engine::Component>()
      .Field("triggerEnter2DEvent", &ObjectTrigger::triggerEnter2DEvent)
      .Field("triggerStay2DEvent", &ObjectTrigger::triggerStay2DEvent)
      .Field("triggerExit2DEvent", &ObjectTrigger::triggerExit2DEvent);
}

ENGINE_REGISTER_TYPE(ObjectTrigger)

}  // namespace game
