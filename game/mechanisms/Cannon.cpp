#include "game/mechanisms/Cannon.h"

namespace game {

ENGINE_REGISTER_TYPE(Cannon)

}  // namespace game
