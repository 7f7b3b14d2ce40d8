/*
 * Clears the registration on destruction, so Current() does not go on returning a destroyed
 * facade.
 */
#include "game/level/InGamePopups.h"

namespace game {

InGamePopups::~InGamePopups() { Unregister(); }

}  // namespace game
