#pragma once
// The gear spin shared by the movers that turn a gear while they move: the turning sense follows
// from the first leg's direction, and the gear turns with the scaled frame time, so it stands still
// while the game is paused even when its leg runs on unscaled time.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/level/player/MovementTypes.h"

namespace game {

struct GearSpin {
  static constexpr float DEGREES_PER_SECOND = 180;

  // Left when waypoint 0 lies left of waypoint 1, or straight below it; Right otherwise.
  static MoveDirection DirectionOf(const std::vector<engine::Vector3>& points);
  // Clockwise on forward legs for Left, anticlockwise for Right; the other way on backward legs.
  static void Turn(engine::Transform* gear, MoveDirection direction, bool forward);
};

}  // namespace game
