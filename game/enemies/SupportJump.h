#pragma once
// Sharper jumps: extra world gravity on the way down (fallMultiplier) and on the way up
// (lowJumpMultiplier), added to the body's vertical speed every physics step.

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class SupportJump final : public engine::Component {
 public:
  float fallMultiplier = 1;
  float lowJumpMultiplier = 1;

  void Awake() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<SupportJump>& t);

 private:
  engine::Ref<engine::Rigidbody2D> _rgBd;
};

}  // namespace game
