#pragma once
// The dragon's volleys: a straight volley from every muzzle, and an arc volley of its special
// bullet aimed at a target on either side of it. A dead dragon fires nothing more.

#include "engine/async/Task.h"
#include "game/enemies/Attack.h"

namespace game {

class BossDragonAttack final : public Attack {
 public:
  std::shared_ptr<engine::Prefab> specialBossBullet;

  void Shoot(bool loopAttack) override;
  void CalculateForBoss() override;
  void ShootParabola() override;

  static void Reflect(engine::TypeBuilder<BossDragonAttack>& t);

 private:
  engine::Task<> StraightVolley();
  engine::Task<> ArcVolley();
};

class BossCactusAttack final : public Attack {
 public:
  // The cactus never loops its attack animation.
  void Shoot(bool /*loopAttack*/) override { Attack::Shoot(false); }
  static void Reflect(engine::TypeBuilder<BossCactusAttack>& t) { t.Base<Attack>(); }
};

}  // namespace game
