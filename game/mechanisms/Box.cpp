#include "game/mechanisms/Box.h"

namespace game {

ENGINE_REGISTER_TYPE(Box)

}  // namespace game
