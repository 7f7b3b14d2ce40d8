#pragma once
// The ordinary action catalogue. Most set intentions on the ground mover, start flying routines or
// attacks, or play animations. An action whose enemy lacks the part it drives does nothing and says
// so once.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/serialize/SceneLoader.h"
#include "game/enemies/brain/AIAction.h"

namespace game {

class AIActionPatrol final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
  void PerformAction(AIBrain* brain) override;
};
class AIActionPatrolJumpHorizontal final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
  void PerformAction(AIBrain* brain) override;
};
class AIActionFlipDirection final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionFlipIdleDirection final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionFlipJumpDirection final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionChasePlayer final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionChaseToDie final : public AIAction {
 public:
  void PerformAction(AIBrain* brain) override;
};
class AIActionSetForce final : public AIAction {
 public:
  engine::Vector2 force;
  void OneTimeAction(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIActionSetForce>& t);
};
class AIActionSetTargetToPlayer final : public AIAction {
 public:
  static constexpr const char* PLAYER_TAG = "Player";
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionGrowl final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionWakeUp final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionSleepIdle final : public AIAction {
 public:
  void OnEnterState(AIBrain* brain) override;
  void PerformAction(AIBrain* brain) override;
};
class AIActionUp final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionLayDown final : public AIAction {
 public:
  float timeToLayDown = 0;
  void OneTimeAction(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIActionLayDown>& t);
};
class AIActionShoot final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionStartAttack final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionSpawnObject final : public AIAction {
 public:
  std::shared_ptr<engine::Prefab> prefab;
  // A child path under the enemy ("display/mouth"), found on each enemy when the action runs:
  // the asset is shared, so it cannot hold one enemy's object.
  std::string spawnTransform;
  void OneTimeAction(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIActionSpawnObject>& t);
};
class AIActionFlyPatrol final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionFlyChaseTarget final : public AIAction {
 public:
  void OneTimeAction(AIBrain* brain) override;
};
class AIActionGroupChasePlayer final : public AIAction {
 public:
  void PerformAction(AIBrain* brain) override;
};
class AIActionGroupIdle final : public AIAction {
 public:
  void PerformAction(AIBrain* brain) override;
};

}  // namespace game
