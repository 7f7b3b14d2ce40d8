/*
 * Derives a turning sense from two waypoints and adds one frame's turn to a gear.
 */
#include "game/mechanisms/movers/GearSpin.h"

#include "engine/core/Time.h"

namespace game {

MoveDirection GearSpin::DirectionOf(const std::vector<engine::Vector3>& points) {
  if (points.size() < 2) return MoveDirection::Right;
  const engine::Vector3& a = points[0];
  const engine::Vector3& b = points[1];
  // Height decides only when both x values are equal.
  if (a.x < b.x || (a.x == b.x && a.y < b.y)) return MoveDirection::Left;
  return MoveDirection::Right;
}

void GearSpin::Turn(engine::Transform* gear, MoveDirection direction, bool forward) {
  if (gear == nullptr) return;
  float sense = direction == MoveDirection::Left ? -1.0f : 1.0f;
  if (!forward) sense = -sense;
  // A frame of 0.02 seconds turns the gear by 3.6 degrees.
  gear->SetLocalRotation(gear->localRotation() + sense * engine::Time::deltaTime() * DEGREES_PER_SECOND);
}

}  // namespace game
