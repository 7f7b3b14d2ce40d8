/*
 * Clears the registration on destruction, so Current() never returns a destroyed changer.
 */
#include "game/level/SceneChanger.h"

namespace game {

SceneChanger::~SceneChanger() { Unregister(); }

}  // namespace game
