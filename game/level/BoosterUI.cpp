#include "game/level/BoosterUI.h"

namespace game {

ENGINE_REGISTER_TYPE(BoosterUI)

}  // namespace game
