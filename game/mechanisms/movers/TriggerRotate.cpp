/*
 * Registers the marker type and does nothing else.
 */
#include "game/mechanisms/movers/TriggerRotate.h"

namespace game {

ENGINE_REGISTER_TYPE(TriggerRotate)

}  // namespace game
