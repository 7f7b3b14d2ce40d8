#pragma once
// The dragon's ground mover: its roll raises dust from the arena floor.

#include "engine/render/ParticleSystem.h"
#include "game/enemies/Movement.h"

namespace game {

class BossDragonMovement final : public Movement {
 public:
  static constexpr float ROLL_DUST_RATE = 30;

  engine::Ref<engine::ParticleSystem> groundEffect;

  void BossRollEffect(bool toggle) override;

  static void Reflect(engine::TypeBuilder<BossDragonMovement>& t);
};

}  // namespace game
