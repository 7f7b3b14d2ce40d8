/*
 * Registers the collision relay and exposes its three events under their field names, so that
 * scene data can fill them in.
 */
#include "game/mechanisms/ObjectCollision.h"

namespace game {

void ObjectCollision::Reflect(engine::TypeBuilder<ObjectCollision>& t) {
  t.Base<engine::Component>()
      .Field("collisionEnter2DEvent", &ObjectCollision::collisionEnter2DEvent)
      .Field("collisionStay2DEvent", &ObjectCollision::collisionStay2DEvent)
      .Field("collisionExit2DEvent", &ObjectCollision::collisionExit2DEvent);
}

ENGINE_REGISTER_TYPE(ObjectCollision)

}  // namespace game
