/*
 * Writes the stored z angle as the world rotation on each Update.
 */
#include "game/mechanisms/movers/FixRotation.h"

#include "engine/core/Transform.h"

namespace game {

void FixRotation::Update() { transform()->SetRotation(fixedLocalEulerAngles.z); }

ENGINE_REGISTER_TYPE(FixRotation)

}  // namespace game
