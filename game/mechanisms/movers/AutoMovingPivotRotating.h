#pragma once
// An AutoMoving that spins a gear while it moves.

#include "engine/core/Transform.h"
#include "game/level/player/MovementTypes.h"
#include "game/mechanisms/movers/AutoMoving.h"

namespace game {

class AutoMovingPivotRotating final : public AutoMoving {
 public:
  engine::Ref<engine::Transform> pivotGear;
  MoveDirection pivotRotateDir = MoveDirection::Right;

  void FirstFrame() override;
  void OnTweenUpdate(bool onMoveNext) override;

  static void Reflect(engine::TypeBuilder<AutoMovingPivotRotating>& t);
};

}  // namespace game
