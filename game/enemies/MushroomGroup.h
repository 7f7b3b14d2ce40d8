#pragma once
// Several walkers that share one brain: the group gathers its members' movers and animation
// wrappers from its active children on creation, drops members that died, and tells the brain where
// the player was last seen by any member.

#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class AIBrain;
class Animator;
class Movement;

class MushroomGroup final : public engine::Component {
 public:
  engine::Ref<AIBrain> brain;
  std::vector<engine::Ref<Movement>> MushroomMovements;
  std::vector<engine::Ref<Animator>> MushroomAnimator;

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Transform* TargetPos() const { return _targetPos.get(); }
  // The members in list order look both ways for the player; the first that sees it sets TargetPos.
  bool CheckDetectPlayer();

  static void Reflect(engine::TypeBuilder<MushroomGroup>& t);

 private:
  engine::Ref<engine::Transform> _targetPos;
};

}  // namespace game
