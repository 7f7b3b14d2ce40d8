/*
 * Picks the gear's turning sense from the first two waypoints, then turns the gear on each update
 * of a leg.
 */
#include "game/mechanisms/movers/AutoMovingPivotRotating.h"

#include "game/mechanisms/movers/GearSpin.h"

namespace game {

void AutoMovingPivotRotating::FirstFrame() {
  // Set before the base call, which may start a leg that needs it.
  pivotRotateDir = GearSpin::DirectionOf(pointList);
  AutoMoving::FirstFrame();
}

void AutoMovingPivotRotating::OnTweenUpdate(bool onMoveNext) {
  GearSpin::Turn(pivotGear.get(), pivotRotateDir, onMoveNext);
}

void AutoMovingPivotRotating::Reflect(engine::TypeBuilder<AutoMovingPivotRotating>& t) {
  t.Base<AutoMoving>().Field("pivotGear", &AutoMovingPivotRotating::pivotGear);
}

ENGINE_REGISTER_TYPE(AutoMovingPivotRotating)

}  // namespace game
