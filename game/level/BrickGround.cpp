#include "game/level/BrickGround.h"

namespace game {

ENGINE_REGISTER_TYPE(BrickGround)

}  // namespace game
