#pragma once
// The root of a boss: an enemy that reports its health fraction and portrait to the level HUD at
// start-up and on every hit (0 on the killing one).

#include <memory>

#include "engine/render/Sprite.h"
#include "game/enemies/Character.h"

namespace game {

class BossInteract {
 public:
  virtual ~BossInteract() = default;
  virtual void BossAppear() = 0;
  virtual void SetBossAva() = 0;
  virtual void OnHit() = 0;
};

class Boss final : public Character, public BossInteract {
 public:
  std::shared_ptr<engine::Sprite> bossAva;

  void StartUp() override;
  void BossAppear() override;
  void SetBossAva() override;
  void OnHit() override;
  // Hit points over maxHp; 0 for a boss authored without hit points, never NaN.
  float HealthFraction() const;

  static void Reflect(engine::TypeBuilder<Boss>& t);
};

}  // namespace game
