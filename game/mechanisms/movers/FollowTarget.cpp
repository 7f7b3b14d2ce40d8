/*
 * Sets the position directly from the target's on each Update, without any smoothing.
 */
#include "game/mechanisms/movers/FollowTarget.h"

namespace game {

void FollowTarget::Update() {
  if (target) transform()->SetPosition(target->position() + offset);
  if (freezeRotation) transform()->SetRotation(0);
}

ENGINE_REGISTER_TYPE(FollowTarget)

}  // namespace game
