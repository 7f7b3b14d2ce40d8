/*
 * Registers the ID field so that authored data can fill it.
 */
#include "game/foundation/UniqueID.h"

namespace game {

void UniqueID::Reflect(engine::TypeBuilder<UniqueID>& t) {
  t.Base<engine::Component>().Field("ID", &UniqueID::ID);
}

ENGINE_REGISTER_TYPE(UniqueID)

}  // namespace game
