#pragma once
// The movement state of a ground mover as the level reads it: the boss arena's ground rises only
// under a mover that runs. The enemies' ground mover implements it; the level never sees the enemy.

#include "game/level/player/MovementTypes.h"

namespace game {

class GroundMoverState {
 public:
  virtual ~GroundMoverState() = default;
  virtual MoveState CurrentMoveState() const = 0;
};

}  // namespace game
