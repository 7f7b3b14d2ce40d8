/*
 * Stops the walker at once under its idle animation, then starts a task that switches to lying
 * down.
 */
#include "game/enemies/WatermelonMovement.h"

#include "engine/async/Wait.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Character.h"

namespace game {

void WatermelonMovement::LayDown(float time) {
  if (Controller && Controller->animator) Controller->animator->PlayIdle2(true);
  moveDirection = MoveDirection::None;
  // While jumping or off the ground the move state is kept; only the direction is cleared.
  if (!Jumping && CheckGround()) moveState = MoveState::Idle;
  engine::RunTask(this, LayDownLater(time));
}

engine::Task<> WatermelonMovement::LayDownLater(float time) {
  co_await engine::Delay(time, engine::DelayType::Realtime);
  if (Controller && Controller->animator) Controller->animator->PlayLayDown(false);
}

ENGINE_REGISTER_TYPE(WatermelonMovement)

}  // namespace game
